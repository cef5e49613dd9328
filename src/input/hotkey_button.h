#pragma once

#include "app/bound_setting.h"
#include "ui/seamless_window.h"

#include <QPointer>
#include <QWidget>

class HotkeyCell;
class LayoutProbe;

// A settings row for one hotkey: its label and the two stored combinations, each a button
// that opens a popup to record a new one. The second can be set once the first is.
class HotkeyButton : public QWidget {
    Q_OBJECT
public:
    HotkeyButton(const QString &message, const BoundSetting<QString> &eventReadableKeys,
                 const BoundSetting<QString> &secondaryEventReadableKeys, const LayoutProbe &layout,
                 QWidget *parent = nullptr);

    HotkeyCell *firstButton() const { return m_first; }
    HotkeyCell *secondButton() const { return m_second; }
    // The popup window opened last, while it is open.
    SeamlessWindow *popupWindow() const { return m_window; }

private:
    void refresh();
    void openPopup(const BoundSetting<QString> &binding, bool raised);

    QString m_message;
    BoundSetting<QString> m_eventReadableKeys;
    BoundSetting<QString> m_secondaryEventReadableKeys;
    const LayoutProbe &m_layout;
    HotkeyCell *m_first;
    HotkeyCell *m_second;
    QPointer<SeamlessWindow> m_window;
};

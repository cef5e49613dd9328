#pragma once

#include "app/bound_setting.h"

#include <QWidget>

class GW2Button;
class LayoutProbe;
class QLabel;

// Captures a new key combination: while it is open every key press delivered to this
// application becomes the pending combination and reaches no control; "Accept" stores it.
class HotkeyPopup : public QWidget {
    Q_OBJECT
public:
    HotkeyPopup(const QString &message, const BoundSetting<QString> &eventReadableKeys,
                const QString &originalReadableKeys, const LayoutProbe &layout, QWidget *parent = nullptr);
    ~HotkeyPopup() override;

    QString newEvent() const { return m_newEvent; }

signals:
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildField();
    QWidget *buildButtonRow();
    void setNewEvent(const QString &readableKeys);
    void finish();

    BoundSetting<QString> m_eventReadableKeys;
    QString m_originalReadableKeys;
    const LayoutProbe &m_layout;
    QString m_newEvent;
    bool m_capturing = false;
    QLabel *m_field = nullptr;
    GW2Button *m_unbind = nullptr;
    GW2Button *m_default = nullptr;
    GW2Button *m_accept = nullptr;
};

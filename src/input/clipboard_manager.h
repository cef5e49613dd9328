#pragma once

#include "input/key_map.h"
#include "platform/key_injector.h"
#include "platform/focus_handback.h"
#include "platform/key_stroke.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <optional>

class FocusHandback;
class LayoutProbe;
class ShiftTracker;

// Types into the game: learns once, from the layout active at start, which keys type each
// character, then types texts and presses readable key combinations as key events, after
// handing the keyboard focus back to the game.
class ClipboardManager : public QObject {
    Q_OBJECT
public:
    // What typeText answers when it typed, and when no window could take the keys.
    static inline const QString typedText = QStringLiteral("typed in app");
    static inline const QString notTypedText = QStringLiteral("not typed: no game window to type into");

    ClipboardManager(const LayoutProbe &layout, KeyInjector &injector, FocusHandback &focus,
                     QObject *parent = nullptr);

    bool shiftPressed() const;
    const KeyMap &keyMap() const { return m_keyMap; }
    const QHash<QString, KeyStroke> &readableKeysMap() const { return m_readableKeysMap; }

    // Types into the window that `target` accepts; logins pass FocusTarget::allowedApplication.
    QString typeText(const QString &text, FocusTarget target = FocusTarget::otherApplication);
    void pressKeys(const QString &readableKeys);
    std::optional<KeyStroke> eventForKeyName(const QString &name) const;

private:
    bool prepareToType(FocusTarget target);
    void post(const KeyStroke &stroke, KeyDirection direction);

    ShiftTracker *m_shiftTracker;
    KeyMap m_keyMap;
    QHash<QString, KeyStroke> m_readableKeysMap;
    KeyInjector &m_injector;
    FocusHandback &m_focus;
};

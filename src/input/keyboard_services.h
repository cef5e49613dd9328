#pragma once

#include "input/clipboard_manager.h"
#include "platform/key_stroke.h"
#include "platform/own_key_events.h"
#include "platform/x11_focus_handback.h"
#include "platform/xkb_layout_probe.h"
#include "platform/xtest_key_injector.h"

#include <QObject>

#include <functional>
#include <memory>

class FrontAppTracker;
class XkbLayoutWatch;

// The keyboard on the X display, wired once for the whole run: the active layout, followed
// as it changes, synthetic typing that hands the focus back to the game (an allowed
// application first), and one stream of key releases from other applications' windows and
// from ours. All of it talks to the display over the tracker's connection.
class KeyboardServices : public QObject {
    Q_OBJECT
public:
    KeyboardServices(const FrontAppTracker &tracker, std::function<bool(const QString &identifier)> isAllowed,
                     QObject *parent = nullptr);
    ~KeyboardServices() override;

    ClipboardManager &clipboardManager() { return *m_clipboardManager; }
    FocusHandback &focusHandback() { return m_focus; }
    const LayoutProbe &layout() const { return *m_layout; }

signals:
    void keyReleased(const KeyEvent &event);
    // The key maps follow the layout of now.
    void layoutChanged();

private:
    OwnKeyEvents m_ownEvents; // outlives the injector, which may end a run as it goes
    XkbLayoutWatch *m_layoutWatch;
    std::unique_ptr<XkbLayoutProbe> m_layout;
    XTestKeyInjector m_injector;
    X11FocusHandback m_focus;
    ClipboardManager *m_clipboardManager;
};

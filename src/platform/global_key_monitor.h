#pragma once

#include "platform/key_stroke.h"
#include "platform/x11_connection.h"

#include <QObject>

#include <memory>

class OwnKeyEvents;
class XkbLayoutProbe;
struct xcb_input_raw_key_press_event_t;

// Reports the key releases of the whole display, whichever window has the focus, even while
// a game holds a keyboard grab, once per press, with the modifiers that were held when the
// key went down (a player lets go of a combination's keys in any order). Releases of
// modifier keys change only the modifier state; the application's own synthetic keys are
// never reported.
class GlobalKeyMonitor : public QObject {
    Q_OBJECT
public:
    // Keys are named by `layout`, which follows the display's layout.
    GlobalKeyMonitor(OwnKeyEvents &ownEvents, const XkbLayoutProbe &layout,
                     X11Connection &connection = X11Connection::shared(), QObject *parent = nullptr);
    ~GlobalKeyMonitor() override;

    // False when the display offers no way to watch other clients' keys.
    bool isActive() const;
    // The layout's keymap changed: the modifier state is read again from the display.
    void layoutChanged();

signals:
    void keyReleased(const KeyEvent &event);

private:
    struct Display;
    void handle(const xcb_generic_event_t &event);
    void handleRawKey(const xcb_input_raw_key_press_event_t &event, bool press);

    OwnKeyEvents &m_ownEvents;
    const XkbLayoutProbe &m_layout;
    std::unique_ptr<Display> m_display;
};

#pragma once

#include "platform/key_stroke.h"

#include <QObject>

#include <memory>

class OwnKeyEvents;
struct xcb_input_raw_key_press_event_t;

// Reports the key releases of the whole display, whichever window has the focus, even while
// a game holds a keyboard grab. Releases of modifier keys change only the modifier state;
// the application's own synthetic keys are never reported.
class GlobalKeyMonitor : public QObject {
    Q_OBJECT
public:
    explicit GlobalKeyMonitor(OwnKeyEvents &ownEvents, QObject *parent = nullptr);
    ~GlobalKeyMonitor() override;

    // False when the display offers no way to watch other clients' keys.
    bool isActive() const;

signals:
    void keyReleased(const KeyEvent &event);

private:
    struct Display;
    void readEvents();
    void handleRawKey(const xcb_input_raw_key_press_event_t &event, bool press);

    OwnKeyEvents &m_ownEvents;
    std::unique_ptr<Display> m_display;
};

#pragma once

#include "platform/x11_connection.h"

#include <QObject>

#include <optional>

// Tells when the keyboard's layout changes: a new keymap (setxkbmap, a layout switcher, a
// remapped key) or another layout (group) taking over.
class XkbLayoutWatch : public QObject {
    Q_OBJECT
public:
    explicit XkbLayoutWatch(X11Connection &connection = X11Connection::shared(), QObject *parent = nullptr);

    bool isActive() const { return m_eventBase >= 0; }
    const X11Connection &connection() const { return m_connection; }
    // Tells of a change made before this call at once, not at the next turn of the event
    // loop: a player who switches layout and at once presses a hotkey types on the new one.
    void catchUp();

signals:
    // Once per batch of notifications.
    void changed();

private:
    void handle(const xcb_generic_event_t &event);

    X11Connection &m_connection;
    int m_eventBase = -1;
    std::optional<X11Connection::Subscription> m_events;
    bool m_changeAnnounced = false; // a change told of at the next turn of the event loop
};

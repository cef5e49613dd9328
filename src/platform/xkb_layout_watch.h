#pragma once

#include "platform/x11_connection.h"

#include <QObject>

// Tells when the keyboard's layout changes: a new keymap (setxkbmap, a layout switcher, a
// remapped key) or another layout (group) taking over.
class XkbLayoutWatch : public QObject {
    Q_OBJECT
public:
    explicit XkbLayoutWatch(QObject *parent = nullptr);

    bool isActive() const { return m_eventBase >= 0; }
    const X11Connection &connection() const { return m_connection; }

signals:
    // Once per batch of notifications.
    void changed();

private:
    void readEvents();

    X11Connection m_connection;
    int m_eventBase = -1;
};

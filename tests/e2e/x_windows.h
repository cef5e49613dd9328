#pragma once

#include "platform/x11_connection.h"

#include <QList>
#include <QRect>

// What the X server says about the windows of the test display, read over a connection of
// the test's own: which windows a process owns, where they are and whether they are mapped.
class XWindows {
public:
    XWindows();

    struct State {
        QRect geometry; // on the screen
        bool viewable = false;
        bool popup = false; // a menu or a tooltip: placed by its client, not by the window manager
    };

    // Every top-level window that names `processId` as its owner, mapped or not.
    QList<quint32> ofProcess(qint64 processId) const;
    State state(quint32 window) const;
    quint32 activeWindow() const;
    QSize screenSize() const;
    // Whether the server still holds a connection of `processId` (it may not have read all
    // that a process sent before it died).
    bool hasConnectionsOf(qint64 processId) const;

    // Lets go of every key the server holds down, and names their key codes: a process killed
    // in the middle of typing leaves its last key pressed, and the server would repeat it into
    // the next window.
    QList<int> releasePressedKeys() const;

private:
    void collect(quint32 parent, qint64 processId, int depth, QList<quint32> &found) const;

    X11Connection m_connection;
    quint32 m_pidAtom = 0;
    quint32 m_activeWindowAtom = 0;
};

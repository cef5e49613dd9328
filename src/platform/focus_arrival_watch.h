#pragma once

#include "platform/x11_connection.h"

#include <QObject>

#include <memory>

// Tells when the X input focus comes into a window (or one of its children), as the server
// has it. Qt may name a clicked window focused before the server has moved the focus there.
class FocusArrivalWatch : public QObject {
    Q_OBJECT
public:
    explicit FocusArrivalWatch(X11Connection &connection, QObject *parent = nullptr);
    ~FocusArrivalWatch() override;

    // Watches `window` in place of any window watched before; arrived() comes once, at once
    // when the focus is there already.
    void watch(quint32 window);
    void stop();

signals:
    void arrived();

private:
    void check();

    X11Connection &m_connection;
    std::unique_ptr<X11Connection::Subscription> m_events;
    xcb_window_t m_window = XCB_NONE;
};

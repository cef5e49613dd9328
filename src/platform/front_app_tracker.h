#pragma once

#include "platform/x11_connection.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

// The application whose window is active, as the window manager reports it.
struct FrontApp {
    quint32 window = 0; // the X window; 0 when no window is active
    QString identifier; // empty when there is none
    QString displayName;
};

// Follows the window manager's active window (_NET_ACTIVE_WINDOW on the root window)
// over the services' shared connection, and tells when the application in front changes.
// Window managers name no window for a moment while the focus moves from one window to the
// next; only a gap that lasts means that no application is in front.
class FrontAppTracker : public QObject {
    Q_OBJECT
public:
    explicit FrontAppTracker(X11Connection &x11 = X11Connection::shared(), QObject *parent = nullptr);
    ~FrontAppTracker() override;

    bool isConnected() const { return m_x11.isOpen(); }
    // The connection it follows the display over, for the services that work beside it.
    X11Connection &connection() const { return m_x11; }
    FrontApp current() const { return m_current; }

    // The most recently active window whose application passes the test, if it was seen.
    quint32 lastWindowWhere(const std::function<bool(const FrontApp &)> &test) const;
    // The application that owns a window, read from the window now.
    FrontApp describe(quint32 window) const;

signals:
    void frontAppChanged(const FrontApp &app);

private:
    void handle(const xcb_generic_event_t &event);
    void refresh();
    void report(quint32 window);

    X11Connection &m_x11;
    quint32 m_activeWindowAtom = 0;
    FrontApp m_current;
    QList<FrontApp> m_history; // most recent first, one entry per window
    QTimer m_focusGap;
    std::optional<X11Connection::Subscription> m_events;
};

#pragma once

#include <xcb/xcb.h>

#include <QObject>
#include <QPointer>

#include <cstdlib>
#include <functional>
#include <list>
#include <memory>

class QSocketNotifier;
struct X11Listener;

// One connection to the X server named by $DISPLAY, apart from Qt's, so no service has to
// share Qt's event stream or replies. The platform services share one, shared(); each
// takes the events it wants from it through a subscription.
class X11Connection : public QObject {
    Q_OBJECT
public:
    using EventHandler = std::function<void(const xcb_generic_event_t &event)>;

    // Hands every event of the connection to its handler, once and in order, from the event
    // loop. A handler is never entered again while it runs: what comes meanwhile waits for it.
    class Subscription {
    public:
        Subscription(X11Connection &connection, EventHandler handler);
        ~Subscription();
        Subscription(const Subscription &) = delete;
        Subscription &operator=(const Subscription &) = delete;

        // Reads what the server has sent and hands this subscription its events at once, as
        // a caller that has just waited for a reply needs; the others get theirs later.
        void readNow();

    private:
        QPointer<X11Connection> m_connection;
        std::shared_ptr<X11Listener> m_listener;
    };

    explicit X11Connection(QObject *parent = nullptr);
    ~X11Connection() override;

    // The platform services' connection, opened at the first call; the application object owns it.
    static X11Connection &shared();

    bool isOpen() const { return m_connection != nullptr; }
    xcb_connection_t *get() const { return m_connection; }
    xcb_window_t root() const { return m_root; }
    int fileDescriptor() const;

private:
    using Event = std::shared_ptr<xcb_generic_event_t>;

    // Hands events out from the event loop, from the first subscription on.
    void startPumping();
    // Moves the events xcb holds, or also those waiting on the socket, to every listener.
    void pull(bool fromSocket);
    void deliverAll(bool fromSocket);
    bool hasUndelivered() const;
    static void deliver(X11Listener &listener);

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_NONE;
    std::list<std::shared_ptr<X11Listener>> m_listeners;
    QSocketNotifier *m_notifier = nullptr;
};

// Asks for the raw key presses and releases of every master keyboard, on the root window.
void selectRawKeys(const X11Connection &connection);

// Frees an xcb reply when it leaves scope.
template <typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
XcbReply<Reply> takeReply(Reply *reply)
{
    return XcbReply<Reply>(reply, &std::free);
}

#include "platform/x11_connection.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <xcb/xinput.h>

#include <algorithm>
#include <deque>

struct X11Listener {
    X11Connection::EventHandler handler;
    std::deque<std::shared_ptr<xcb_generic_event_t>> pending;
    bool running = false;
    bool gone = false;
};

X11Connection::X11Connection(QObject *parent) : QObject(parent)
{
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int index = 0; index < screenNumber && screens.rem > 0; ++index)
        xcb_screen_next(&screens);
    if (screens.rem == 0) {
        xcb_disconnect(connection);
        return;
    }
    m_connection = connection;
    m_root = screens.data->root;
}

X11Connection::~X11Connection()
{
    for (const auto &listener : m_listeners)
        listener->gone = true;
    if (m_connection)
        xcb_disconnect(m_connection);
}

X11Connection &X11Connection::shared()
{
    static QPointer<X11Connection> connection;
    if (!connection)
        connection = new X11Connection(QCoreApplication::instance());
    return *connection;
}

int X11Connection::fileDescriptor() const
{
    return m_connection ? xcb_get_file_descriptor(m_connection) : -1;
}

void X11Connection::startPumping()
{
    if (m_notifier)
        return;
    // The socket tells of new data. Replies waited for may leave events in xcb's queue,
    // which the socket never tells of again: those go out at every turn of the event loop,
    // before it sleeps and, for loops that do not sleep, as it wakes.
    m_notifier = new QSocketNotifier(fileDescriptor(), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        deliverAll(true);
        // A display that went away leaves the socket readable for ever.
        if (xcb_connection_has_error(m_connection))
            m_notifier->setEnabled(false);
    });
    const QAbstractEventDispatcher *loop = QAbstractEventDispatcher::instance();
    const auto handOutQueued = [this] { deliverAll(false); };
    connect(loop, &QAbstractEventDispatcher::aboutToBlock, this, handOutQueued);
    connect(loop, &QAbstractEventDispatcher::awake, this, handOutQueued);
}

void X11Connection::pull(bool fromSocket)
{
    if (!m_connection)
        return;
    while (xcb_generic_event_t *read = fromSocket ? xcb_poll_for_event(m_connection)
                                                  : xcb_poll_for_queued_event(m_connection)) {
        const Event event(read, &std::free);
        for (const auto &listener : m_listeners)
            listener->pending.push_back(event);
    }
}

bool X11Connection::hasUndelivered() const
{
    return std::any_of(m_listeners.cbegin(), m_listeners.cend(),
                       [](const auto &listener) { return !listener->pending.empty() && !listener->running; });
}

void X11Connection::deliverAll(bool fromSocket)
{
    pull(fromSocket);
    // Handlers that wait for replies move later events into xcb's queue: those go out too.
    while (hasUndelivered()) {
        // A handler may subscribe or unsubscribe: the listeners of now each get their turn.
        const std::list<std::shared_ptr<X11Listener>> listeners = m_listeners;
        for (const auto &listener : listeners)
            deliver(*listener);
        pull(false);
    }
}

void X11Connection::deliver(X11Listener &listener)
{
    if (listener.running)
        return;
    listener.running = true;
    while (!listener.pending.empty() && !listener.gone) {
        const Event event = std::move(listener.pending.front());
        listener.pending.pop_front();
        listener.handler(*event);
    }
    listener.running = false;
}

X11Connection::Subscription::Subscription(X11Connection &connection, EventHandler handler)
    : m_connection(&connection), m_listener(std::make_shared<X11Listener>())
{
    m_listener->handler = std::move(handler);
    if (!connection.isOpen())
        return;
    connection.startPumping();
    connection.m_listeners.push_back(m_listener);
}

X11Connection::Subscription::~Subscription()
{
    m_listener->gone = true;
    if (m_connection)
        m_connection->m_listeners.remove(m_listener);
}

void X11Connection::Subscription::readNow()
{
    if (!m_connection)
        return;
    m_connection->pull(true);
    const std::shared_ptr<X11Listener> listener = m_listener; // a handler may end this subscription
    deliver(*listener);
}

void selectRawKeys(const X11Connection &connection)
{
    struct {
        xcb_input_event_mask_t head;
        std::uint32_t mask;
    } selection{{XCB_INPUT_DEVICE_ALL_MASTER, 1},
                XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE};
    xcb_input_xi_select_events(connection.get(), connection.root(), 1, &selection.head);
    xcb_flush(connection.get());
}

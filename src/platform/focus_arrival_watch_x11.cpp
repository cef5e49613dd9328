#include "platform/focus_arrival_watch.h"

#include "platform/own_keyboard_focus.h"

FocusArrivalWatch::FocusArrivalWatch(X11Connection &connection, QObject *parent)
    : QObject(parent), m_connection(connection)
{
}

FocusArrivalWatch::~FocusArrivalWatch()
{
    stop();
}

void FocusArrivalWatch::watch(quint32 window)
{
    stop();
    if (!m_connection.isOpen())
        return;
    m_window = window;
    m_events = std::make_unique<X11Connection::Subscription>(m_connection, [this](const xcb_generic_event_t &event) {
        if ((event.response_type & 0x7f) == XCB_FOCUS_IN)
            check();
    });
    const std::uint32_t focusEvents = XCB_EVENT_MASK_FOCUS_CHANGE;
    xcb_change_window_attributes(m_connection.get(), m_window, XCB_CW_EVENT_MASK, &focusEvents);
    // The focus may have come before the selection: the reply below comes after it.
    check();
}

void FocusArrivalWatch::stop()
{
    if (m_window == XCB_NONE)
        return;
    const std::uint32_t none = XCB_EVENT_MASK_NO_EVENT;
    xcb_change_window_attributes(m_connection.get(), m_window, XCB_CW_EVENT_MASK, &none);
    xcb_flush(m_connection.get());
    m_window = XCB_NONE;
    m_events.reset();
}

void FocusArrivalWatch::check()
{
    const xcb_window_t window = m_window;
    if (window == XCB_NONE || !inputFocusIsIn(m_connection, [window](xcb_window_t inside) { return inside == window; })
                                   .value_or(false))
        return;
    stop();
    emit arrived();
}

#include "platform/xkb_layout_watch.h"

#include <QTimer>

// The XKB protocol header names a field "explicit".
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#include <xkbcommon/xkbcommon-x11.h>

#include <utility>

namespace {

constexpr std::uint16_t watchedEvents =
    XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_MAP_NOTIFY | XCB_XKB_EVENT_TYPE_STATE_NOTIFY;
constexpr std::uint16_t allMapParts = 0xff;

} // namespace

XkbLayoutWatch::XkbLayoutWatch(X11Connection &connection, QObject *parent) : QObject(parent), m_connection(connection)
{
    std::uint8_t eventBase = 0;
    if (!m_connection.isOpen()
        || !xkb_x11_setup_xkb_extension(m_connection.get(), XKB_X11_MIN_MAJOR_XKB_VERSION,
                                        XKB_X11_MIN_MINOR_XKB_VERSION, XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS,
                                        nullptr, nullptr, &eventBase, nullptr))
        return;
    // Of the state, only the layout in use: modifier changes come with every key.
    xcb_xkb_select_events_details_t details{};
    details.affectState = XCB_XKB_STATE_PART_GROUP_STATE;
    details.stateDetails = XCB_XKB_STATE_PART_GROUP_STATE;
    details.affectNewKeyboard = XCB_XKB_NKN_DETAIL_KEYCODES;
    details.newKeyboardDetails = XCB_XKB_NKN_DETAIL_KEYCODES;
    xcb_xkb_select_events_aux(m_connection.get(), XCB_XKB_ID_USE_CORE_KBD, watchedEvents, 0,
                              XCB_XKB_EVENT_TYPE_MAP_NOTIFY, allMapParts, allMapParts, &details);
    xcb_flush(m_connection.get());
    m_eventBase = eventBase;
    m_events.emplace(m_connection, [this](const xcb_generic_event_t &event) { handle(event); });
}

// One switch of layout brings several notifications: they are told of once.
void XkbLayoutWatch::handle(const xcb_generic_event_t &event)
{
    if ((event.response_type & 0x7f) != m_eventBase || std::exchange(m_changeAnnounced, true))
        return;
    QTimer::singleShot(0, this, [this] {
        if (std::exchange(m_changeAnnounced, false))
            emit changed();
    });
}

// The server sends its notifications of a change before its reply to any later request: once
// the reply is in, every change made before now is known.
void XkbLayoutWatch::catchUp()
{
    if (!isActive())
        return;
    xcb_connection_t *connection = m_connection.get();
    const auto roundTrip = takeReply(
        xcb_xkb_get_state_reply(connection, xcb_xkb_get_state(connection, XCB_XKB_ID_USE_CORE_KBD), nullptr));
    m_events->readNow();
    if (std::exchange(m_changeAnnounced, false))
        emit changed();
}

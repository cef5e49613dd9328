#include "platform/xkb_layout_watch.h"

#include <QSocketNotifier>

// The XKB protocol header names a field "explicit".
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#include <xkbcommon/xkbcommon-x11.h>

namespace {

constexpr std::uint16_t watchedEvents =
    XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_MAP_NOTIFY | XCB_XKB_EVENT_TYPE_STATE_NOTIFY;
constexpr std::uint16_t allMapParts = 0xff;

} // namespace

XkbLayoutWatch::XkbLayoutWatch(QObject *parent) : QObject(parent)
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
    auto *notifier = new QSocketNotifier(m_connection.fileDescriptor(), QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &XkbLayoutWatch::readEvents);
}

// The new keymap is read over this connection: notifications that come with its replies
// are no longer announced by the socket, so they are taken in the same turn.
void XkbLayoutWatch::readEvents()
{
    for (bool layoutChanged = true; layoutChanged;) {
        layoutChanged = false;
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection.get())) {
            layoutChanged = layoutChanged || (event->response_type & 0x7f) == m_eventBase;
            std::free(event);
        }
        if (layoutChanged)
            emit changed();
    }
}

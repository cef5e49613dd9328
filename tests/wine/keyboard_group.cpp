#include "wine/keyboard_group.h"

#include "platform/x11_connection.h"

// The XKB protocol header names a field "explicit".
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

bool lockKeyboardGroup(int group)
{
    const X11Connection connection;
    xcb_connection_t *x = connection.get();
    if (!x)
        return false;
    const auto keyboard = takeReply(xcb_xkb_use_extension_reply(x, xcb_xkb_use_extension(x, 1, 0), nullptr));
    if (!keyboard || !keyboard->supported)
        return false;
    xcb_xkb_latch_lock_state(x, XCB_XKB_ID_USE_CORE_KBD, 0, 0, true, group, 0, false, 0);
    const auto state = takeReply(xcb_xkb_get_state_reply(x, xcb_xkb_get_state(x, XCB_XKB_ID_USE_CORE_KBD), nullptr));
    return state && state->group == group;
}

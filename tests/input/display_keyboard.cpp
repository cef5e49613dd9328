#include "input/display_keyboard.h"

#include "platform/x11_connection.h"

// The XKB protocol header names a field "explicit".
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

namespace DisplayKeyboard {

QList<int> keysDown()
{
    const X11Connection connection;
    const auto keymap = takeReply(xcb_query_keymap_reply(connection.get(), xcb_query_keymap(connection.get()), nullptr));
    QList<int> down;
    for (int key = 8; keymap && key < 256; ++key) {
        if ((keymap->keys[key / 8] >> (key % 8)) & 1)
            down.append(key);
    }
    return down;
}

QList<quint32> keyboardMapping()
{
    const X11Connection connection;
    const xcb_setup_t *setup = xcb_get_setup(connection.get());
    const auto mapping = takeReply(xcb_get_keyboard_mapping_reply(
        connection.get(),
        xcb_get_keyboard_mapping(connection.get(), setup->min_keycode, setup->max_keycode - setup->min_keycode + 1),
        nullptr));
    if (!mapping)
        return {};
    const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    return QList<quint32>(keysyms, keysyms + xcb_get_keyboard_mapping_keysyms_length(mapping.get()));
}

bool lockGroup(int group)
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

} // namespace DisplayKeyboard

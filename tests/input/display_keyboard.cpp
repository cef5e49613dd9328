#include "input/display_keyboard.h"

#include "platform/x11_connection.h"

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

} // namespace DisplayKeyboard

#include "platform/xkb_layout_probe.h"

#include "platform/virtual_key_table.h"
#include "platform/x11_connection.h"

#include <xcb/xinput.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <array>
#include <string_view>

namespace {

struct HeldModifier {
    std::uint64_t flag;
    std::uint16_t virtualKeyCode;
};

// Control is not among them: a Control chord types nothing (see characters()).
constexpr std::array heldModifiers{
    HeldModifier{KeyFlags::shift, VirtualKey::shift},
    HeldModifier{KeyFlags::option, VirtualKey::rightOption},
};

constexpr std::uint16_t keypadClearNumLock = 71;

using Context = std::unique_ptr<xkb_context, decltype(&xkb_context_unref)>;
using State = std::unique_ptr<xkb_state, decltype(&xkb_state_unref)>;

// Synthetic key events are read with the keymap of the XTEST keyboard that is attached to
// the core keyboard; setxkbmap and the desktop's layout switcher update it with the rest.
std::int32_t xtestKeyboardOf(const X11Connection &connection, std::int32_t coreKeyboard)
{
    const auto cookie = xcb_input_xi_query_device(connection.get(), XCB_INPUT_DEVICE_ALL);
    const auto reply = takeReply(xcb_input_xi_query_device_reply(connection.get(), cookie, nullptr));
    if (!reply)
        return coreKeyboard;
    for (auto devices = xcb_input_xi_query_device_infos_iterator(reply.get()); devices.rem > 0;
         xcb_input_xi_device_info_next(&devices)) {
        const xcb_input_xi_device_info_t *device = devices.data;
        const std::string_view name(xcb_input_xi_device_info_name(device), device->name_len);
        if (device->type == XCB_INPUT_DEVICE_TYPE_SLAVE_KEYBOARD && device->attachment == coreKeyboard
            && name.ends_with("XTEST keyboard"))
            return device->deviceid;
    }
    return coreKeyboard;
}

} // namespace

std::unique_ptr<XkbLayoutProbe> XkbLayoutProbe::fromDisplay(const X11Connection &connection)
{
    if (!connection.isOpen()
        || !xkb_x11_setup_xkb_extension(connection.get(), XKB_X11_MIN_MAJOR_XKB_VERSION,
                                        XKB_X11_MIN_MINOR_XKB_VERSION, XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS,
                                        nullptr, nullptr, nullptr, nullptr))
        return nullptr;
    const std::int32_t coreKeyboard = xkb_x11_get_core_keyboard_device_id(connection.get());
    const std::int32_t device = xtestKeyboardOf(connection, coreKeyboard);
    Context context(xkb_context_new(XKB_CONTEXT_NO_FLAGS), &xkb_context_unref);
    xkb_keymap *keymap = xkb_x11_keymap_new_from_device(context.get(), connection.get(), device,
                                                        XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!keymap)
        return nullptr;
    // The layout (group) in use is a property of the core keyboard's state.
    State state(xkb_x11_state_new_from_device(keymap, connection.get(), coreKeyboard), &xkb_state_unref);
    const std::uint32_t layout = state ? xkb_state_serialize_layout(state.get(), XKB_STATE_LAYOUT_EFFECTIVE) : 0;
    return std::make_unique<XkbLayoutProbe>(keymap, layout);
}

std::unique_ptr<XkbLayoutProbe> XkbLayoutProbe::fromNames(const char *layout, const char *variant)
{
    Context context(xkb_context_new(XKB_CONTEXT_NO_FLAGS), &xkb_context_unref);
    const xkb_rule_names names{"evdev", "pc105", layout, variant, ""};
    xkb_keymap *keymap = xkb_keymap_new_from_names(context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!keymap)
        return nullptr;
    return std::make_unique<XkbLayoutProbe>(keymap, 0);
}

XkbLayoutProbe::XkbLayoutProbe(xkb_keymap *keymap, std::uint32_t layoutIndex)
    : m_keymap(keymap), m_layoutIndex(layoutIndex)
{
}

XkbLayoutProbe::~XkbLayoutProbe()
{
    xkb_keymap_unref(m_keymap);
}

QString XkbLayoutProbe::characters(const KeyStroke &stroke) const
{
    // A key pressed with Control is a shortcut on X: text fields, toolkits and Wine's
    // keyboard translation drop its characters, so it types nothing.
    if (stroke.hasFlag(KeyFlags::control))
        return {};
    const auto key = VirtualKeyTable::xKeyCode(stroke.keyCode);
    if (!key)
        return {};
    State state(xkb_state_new(m_keymap), &xkb_state_unref);
    xkb_state_update_mask(state.get(), 0, 0, 0, 0, 0, m_layoutIndex);
    // The keypad types its digits, as with Num Lock on (a keypad without Num Lock types none).
    const xkb_keycode_t numLock = *VirtualKeyTable::xKeyCode(keypadClearNumLock);
    xkb_state_update_key(state.get(), numLock, XKB_KEY_DOWN);
    xkb_state_update_key(state.get(), numLock, XKB_KEY_UP);
    for (const HeldModifier &modifier : heldModifiers) {
        if (stroke.hasFlag(modifier.flag))
            xkb_state_update_key(state.get(), *VirtualKeyTable::xKeyCode(modifier.virtualKeyCode), XKB_KEY_DOWN);
    }
    std::array<char, 64> text{};
    const int length = xkb_state_key_get_utf8(state.get(), *key, text.data(), text.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= text.size())
        return {};
    return QString::fromUtf8(text.data(), length);
}

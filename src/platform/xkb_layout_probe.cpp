#include "platform/xkb_layout_probe.h"

#include "platform/virtual_key_table.h"
#include "platform/x11_connection.h"

#include <xcb/xinput.h>
#include <xkbcommon/xkbcommon-compose.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <array>
#include <clocale>
#include <string_view>

namespace {

constexpr std::uint16_t keypadClearNumLock = 71;

using State = std::unique_ptr<xkb_state, void (*)(xkb_state *)>;
using ComposeState = std::unique_ptr<xkb_compose_state, decltype(&xkb_compose_state_unref)>;

struct DeadKey {
    xkb_keysym_t keysym;
    const char16_t *accent;
};

// The accent each common dead key puts on a letter, as its own spacing character.
constexpr std::array deadKeys{
    DeadKey{XKB_KEY_dead_grave, u"`"},       DeadKey{XKB_KEY_dead_acute, u"´"},
    DeadKey{XKB_KEY_dead_circumflex, u"^"},  DeadKey{XKB_KEY_dead_tilde, u"~"},
    DeadKey{XKB_KEY_dead_macron, u"¯"},      DeadKey{XKB_KEY_dead_breve, u"˘"},
    DeadKey{XKB_KEY_dead_abovedot, u"˙"},    DeadKey{XKB_KEY_dead_diaeresis, u"¨"},
    DeadKey{XKB_KEY_dead_abovering, u"°"},   DeadKey{XKB_KEY_dead_doubleacute, u"˝"},
    DeadKey{XKB_KEY_dead_caron, u"ˇ"},       DeadKey{XKB_KEY_dead_cedilla, u"¸"},
    DeadKey{XKB_KEY_dead_ogonek, u"˛"},
};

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

// The toolkits take their compose rules from the character type of the locale in use.
const char *composeLocale()
{
    const char *locale = std::setlocale(LC_CTYPE, nullptr);
    return locale ? locale : "C";
}

bool typesOnly(xkb_keymap *keymap, xkb_keycode_t key, xkb_layout_index_t layout, xkb_keysym_t wanted)
{
    const xkb_keysym_t *symbols = nullptr;
    return xkb_keymap_key_get_syms_by_level(keymap, key, layout, 0, &symbols) == 1 && symbols[0] == wanted;
}

// The key that shifts to level 3 in the active layout. A key that does so in every layout
// of the keymap comes first: Wine reads a key by its first layout, where the right Alt of a
// two-layout keymap may be plain Alt.
std::optional<std::uint8_t> findLevelThreeKey(xkb_keymap *keymap, xkb_layout_index_t active)
{
    std::optional<std::uint8_t> inActiveLayout;
    for (xkb_keycode_t key = xkb_keymap_min_keycode(keymap); key <= xkb_keymap_max_keycode(keymap) && key <= 255;
         ++key) {
        if (!typesOnly(keymap, key, active, XKB_KEY_ISO_Level3_Shift))
            continue;
        bool everyLayout = true;
        for (xkb_layout_index_t layout = 0; layout < xkb_keymap_num_layouts_for_key(keymap, key); ++layout)
            everyLayout = everyLayout && typesOnly(keymap, key, layout, XKB_KEY_ISO_Level3_Shift);
        if (everyLayout)
            return static_cast<std::uint8_t>(key);
        if (!inActiveLayout)
            inActiveLayout = static_cast<std::uint8_t>(key);
    }
    return inActiveLayout;
}

struct LoadedKeymap {
    xkb_keymap *keymap = nullptr;
    std::uint32_t layoutIndex = 0;
};

LoadedKeymap loadFromDisplay(xkb_context *context, const X11Connection &connection)
{
    if (!connection.isOpen()
        || !xkb_x11_setup_xkb_extension(connection.get(), XKB_X11_MIN_MAJOR_XKB_VERSION,
                                        XKB_X11_MIN_MINOR_XKB_VERSION, XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS,
                                        nullptr, nullptr, nullptr, nullptr))
        return {};
    const std::int32_t coreKeyboard = xkb_x11_get_core_keyboard_device_id(connection.get());
    const std::int32_t device = xtestKeyboardOf(connection, coreKeyboard);
    xkb_keymap *keymap = xkb_x11_keymap_new_from_device(context, connection.get(), device,
                                                        XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!keymap)
        return {};
    // The layout (group) in use is a property of the core keyboard's state.
    State state(xkb_x11_state_new_from_device(keymap, connection.get(), coreKeyboard), &xkb_state_unref);
    return {keymap, state ? xkb_state_serialize_layout(state.get(), XKB_STATE_LAYOUT_EFFECTIVE) : 0};
}

} // namespace

XkbLayoutProbe::XkbLayoutProbe()
    : m_context(xkb_context_new(XKB_CONTEXT_NO_FLAGS)),
      m_composeTable(xkb_compose_table_new_from_locale(m_context, composeLocale(), XKB_COMPOSE_COMPILE_NO_FLAGS))
{
}

std::unique_ptr<XkbLayoutProbe> XkbLayoutProbe::fromDisplay(const X11Connection &connection)
{
    std::unique_ptr<XkbLayoutProbe> probe(new XkbLayoutProbe);
    return probe->reload(connection) ? std::move(probe) : nullptr;
}

std::unique_ptr<XkbLayoutProbe> XkbLayoutProbe::fromNames(const char *layout, const char *variant,
                                                          std::uint32_t layoutIndex)
{
    std::unique_ptr<XkbLayoutProbe> probe(new XkbLayoutProbe);
    const xkb_rule_names names{"evdev", "pc105", layout, variant, ""};
    xkb_keymap *keymap = xkb_keymap_new_from_names(probe->m_context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!keymap)
        return nullptr;
    probe->take(keymap, layoutIndex);
    return probe;
}

XkbLayoutProbe::~XkbLayoutProbe()
{
    xkb_keymap_unref(m_keymap);
    xkb_compose_table_unref(m_composeTable);
    xkb_context_unref(m_context);
}

bool XkbLayoutProbe::reload(const X11Connection &connection)
{
    const LoadedKeymap loaded = loadFromDisplay(m_context, connection);
    if (!loaded.keymap)
        return false;
    take(loaded.keymap, loaded.layoutIndex);
    return true;
}

void XkbLayoutProbe::take(xkb_keymap *keymap, std::uint32_t layoutIndex)
{
    xkb_keymap_unref(m_keymap);
    m_keymap = keymap;
    m_layoutIndex = layoutIndex;
    m_levelThreeKey = findLevelThreeKey(keymap, layoutIndex);
}

State XkbLayoutProbe::stateFor(const KeyStroke &stroke) const
{
    State state(xkb_state_new(m_keymap), &xkb_state_unref);
    const xkb_mod_index_t caps = xkb_keymap_mod_get_index(m_keymap, XKB_MOD_NAME_CAPS);
    const bool capsLocked = stroke.hasFlag(KeyFlags::capsLock) && caps != XKB_MOD_INVALID;
    xkb_state_update_mask(state.get(), 0, 0, capsLocked ? 1u << caps : 0, 0, 0, m_layoutIndex);
    // The keypad types its digits, as with Num Lock on (a keypad without Num Lock types none).
    const xkb_keycode_t numLock = *VirtualKeyTable::xKeyCode(keypadClearNumLock);
    xkb_state_update_key(state.get(), numLock, XKB_KEY_DOWN);
    xkb_state_update_key(state.get(), numLock, XKB_KEY_UP);
    if (stroke.hasFlag(KeyFlags::shift))
        xkb_state_update_key(state.get(), *VirtualKeyTable::xKeyCode(VirtualKey::shift), XKB_KEY_DOWN);
    if (stroke.hasFlag(KeyFlags::option) && m_levelThreeKey)
        xkb_state_update_key(state.get(), *m_levelThreeKey, XKB_KEY_DOWN);
    return state;
}

std::uint32_t XkbLayoutProbe::keysym(const KeyStroke &stroke) const
{
    const auto key = VirtualKeyTable::xKeyCode(stroke.keyCode);
    if (!key || stroke.hasFlag(KeyFlags::control) || (stroke.hasFlag(KeyFlags::option) && !m_levelThreeKey))
        return XKB_KEY_NoSymbol;
    return xkb_state_key_get_one_sym(stateFor(stroke).get(), *key);
}

QString XkbLayoutProbe::characters(const KeyStroke &stroke) const
{
    // A key pressed with Control is a shortcut on X: text fields, toolkits and Wine's
    // keyboard translation drop its characters, so it types nothing.
    const auto key = VirtualKeyTable::xKeyCode(stroke.keyCode);
    if (!key || stroke.hasFlag(KeyFlags::control) || (stroke.hasFlag(KeyFlags::option) && !m_levelThreeKey))
        return {};
    std::array<char, 64> text{};
    const int length = xkb_state_key_get_utf8(stateFor(stroke).get(), *key, text.data(), text.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= text.size())
        return {};
    return QString::fromUtf8(text.data(), length);
}

QString XkbLayoutProbe::deadKeyCharacter(const KeyStroke &stroke) const
{
    const xkb_keysym_t symbol = keysym(stroke);
    for (const DeadKey &dead : deadKeys) {
        if (dead.keysym == symbol)
            return QString::fromUtf16(dead.accent);
    }
    return {};
}

QString XkbLayoutProbe::symbolName(const KeyStroke &stroke) const
{
    const xkb_keysym_t symbol = keysym(stroke);
    std::array<char, 64> name{};
    if (symbol == XKB_KEY_NoSymbol || xkb_keysym_get_name(symbol, name.data(), name.size()) <= 0)
        return {};
    return QString::fromLatin1(name.data());
}

QString XkbLayoutProbe::composed(const KeyStroke &deadKey, const KeyStroke &next) const
{
    return compose({keysym(deadKey), keysym(next)}).value_or(QString());
}

std::optional<QString> XkbLayoutProbe::composedAfterComposeKey(const QList<KeyStroke> &keys) const
{
    QList<std::uint32_t> keysyms{XKB_KEY_Multi_key};
    for (const KeyStroke &key : keys)
        keysyms.append(keysym(key));
    return compose(keysyms);
}

// The text once the keys complete a sequence, empty while they begin one, else nothing.
std::optional<QString> XkbLayoutProbe::compose(const QList<std::uint32_t> &keysyms) const
{
    if (!m_composeTable)
        return std::nullopt;
    ComposeState state(xkb_compose_state_new(m_composeTable, XKB_COMPOSE_STATE_NO_FLAGS), &xkb_compose_state_unref);
    for (qsizetype index = 0; index < keysyms.size(); ++index) {
        const std::uint32_t symbol = keysyms.at(index);
        if (symbol == XKB_KEY_NoSymbol || xkb_compose_state_feed(state.get(), symbol) != XKB_COMPOSE_FEED_ACCEPTED)
            return std::nullopt;
        const xkb_compose_status status = xkb_compose_state_get_status(state.get());
        const bool isLast = index == keysyms.size() - 1;
        if (status == XKB_COMPOSE_COMPOSING && isLast)
            return QString();
        if (status != XKB_COMPOSE_COMPOSING && (status != XKB_COMPOSE_COMPOSED || !isLast))
            return std::nullopt;
    }
    std::array<char, 64> text{};
    const int length = xkb_compose_state_get_utf8(state.get(), text.data(), text.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= text.size())
        return std::nullopt;
    return QString::fromUtf8(text.data(), length);
}

std::optional<std::uint16_t> XkbLayoutProbe::levelThreeKey() const
{
    if (!m_levelThreeKey)
        return std::nullopt;
    return VirtualKeyTable::forXKeyCode(*m_levelThreeKey);
}

#include "platform/xtest_key_injector.h"

#include "platform/virtual_key_table.h"

#include <xcb/xinput.h>
#include <xcb/xtest.h>
// The XKB protocol header names a field "explicit".
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <array>
#include <thread>

namespace {

// The modifier rows of the core modifier map that change what a key types; Lock and Num Lock
// (Mod2) are locks, not held keys.
constexpr std::array heldModifierRows{0, 2, 3, 5, 6, 7}; // Shift, Control, Mod1, Mod3, Mod4, Mod5

bool isDown(const xcb_query_keymap_reply_t &keymap, std::uint8_t key)
{
    return (keymap.keys[key / 8] >> (key % 8)) & 1;
}

std::optional<std::uint32_t> keysymOf(const QString &character)
{
    const QList<uint> codePoints = character.toUcs4();
    if (codePoints.size() != 1 || QChar::category(codePoints.first()) == QChar::Other_Control)
        return std::nullopt;
    const xkb_keysym_t keysym = xkb_utf32_to_keysym(codePoints.first());
    if (keysym == XKB_KEY_NoSymbol)
        return std::nullopt;
    return keysym;
}

} // namespace

XTestKeyInjector::XTestKeyInjector(OwnKeyEvents *ownEvents, X11Connection &x11)
    : m_connection(x11), m_ownEvents(ownEvents)
{
    if (!m_connection.isOpen())
        return;
    xcb_connection_t *connection = m_connection.get();
    const auto test = takeReply(xcb_test_get_version_reply(connection, xcb_test_get_version(connection, 2, 2), nullptr));
    const auto keyboard = takeReply(
        xcb_xkb_use_extension_reply(connection, xcb_xkb_use_extension(connection, 1, 0), nullptr));
    const auto input = takeReply(
        xcb_input_xi_query_version_reply(connection, xcb_input_xi_query_version(connection, 2, 2), nullptr));
    m_available = test && keyboard && keyboard->supported;
    // Raw events tell when the user lets go of a modifier that a run let go of first.
    if (m_available && input) {
        selectRawKeys(m_connection);
        m_keyEvents.emplace(m_connection, [this](const xcb_generic_event_t &event) { handle(event); });
    }
}

// An application that ends in the middle of a run (quit during a login fill) would leave its
// keys down and its bound keys taken for every other client.
XTestKeyInjector::~XTestKeyInjector()
{
    if (!m_heldBySelf.empty() || !m_boundKeys.empty() || !m_heldByUser.empty())
        endRun();
}

// The X server combines sent keys with the keys the user holds, where a posted event on
// other systems carries its own modifiers: a Shift-click's Shift or a hotkey's Control
// would change a chat link or a password. So a run lets go of them and puts back the
// ones the user still holds when it ends. Caps Lock stays as it is: lifting it would show
// in the game as Caps Lock presses, so the keys are chosen to type through it.
RunConditions XTestKeyInjector::beginRun()
{
    if (!m_available)
        return {};
    const auto modifiers = takeReply(xcb_get_modifier_mapping_reply(
        m_connection.get(), xcb_get_modifier_mapping(m_connection.get()), nullptr));
    m_modifierKeys.clear();
    if (modifiers) {
        const xcb_keycode_t *keys = xcb_get_modifier_mapping_keycodes(modifiers.get());
        for (const int row : heldModifierRows) {
            for (int index = 0; index < modifiers->keycodes_per_modifier; ++index) {
                if (const xcb_keycode_t key = keys[row * modifiers->keycodes_per_modifier + index])
                    m_modifierKeys.push_back(key);
            }
        }
    }
    takeBackTheKeyboard();
    const auto state = takeReply(xcb_xkb_get_state_reply(
        m_connection.get(), xcb_xkb_get_state(m_connection.get(), XCB_XKB_ID_USE_CORE_KBD), nullptr));
    m_capsLock = state && (state->lockedMods & XCB_MOD_MASK_LOCK);
    findSpareKeys();
    return {m_capsLock};
}

void XTestKeyInjector::endRun()
{
    if (!m_available)
        return;
    for (const std::uint8_t key : m_boundKeys)
        bind(key, XKB_KEY_NoSymbol, XKB_KEY_NoSymbol);
    m_boundKeys.clear();
    m_bound.clear();
    // Keys the run left down (none, unless a run was cut short) go up first.
    for (const std::uint8_t key : std::set(m_heldBySelf))
        send(key, false);
    readKeyEvents();
    for (const std::uint8_t key : m_heldByUser)
        send(key, true);
    m_heldByUser.clear();
    m_heldBySelf.clear();
    xcb_flush(m_connection.get());
}

void XTestKeyInjector::post(const KeyStroke &stroke, KeyDirection direction)
{
    const auto key = VirtualKeyTable::xKeyCode(stroke.keyCode);
    if (!m_available || !key)
        return;
    const bool press = direction == KeyDirection::down;
    if (press)
        takeBackTheKeyboard();
    send(*key, press);
}

void XTestKeyInjector::pause(std::chrono::microseconds duration)
{
    std::this_thread::sleep_for(duration);
}

void XTestKeyInjector::send(std::uint8_t key, bool press)
{
    xcb_test_fake_input(m_connection.get(), press ? XCB_KEY_PRESS : XCB_KEY_RELEASE, key, XCB_CURRENT_TIME, XCB_NONE,
                        0, 0, 0);
    xcb_flush(m_connection.get());
    if (press)
        m_heldBySelf.insert(key);
    else
        m_heldBySelf.erase(key);
    m_sentNotSeen.sent(key, press);
    if (m_ownEvents)
        m_ownEvents->sent(key, press);
}

void XTestKeyInjector::letGoOfHeldModifiers(const xcb_query_keymap_reply_t &keymap)
{
    for (const std::uint8_t key : m_modifierKeys) {
        if (isDown(keymap, key) && !m_heldBySelf.contains(key)) {
            send(key, false);
            m_heldByUser.insert(key);
        }
    }
}

// Before each key goes down: a modifier the user pressed during the run is let go of, and
// one of the run's own that is up again is pressed again. Every client's keys go through
// the one XTest device, so the user letting go of a Shift there (as xdotool does, which
// lets go of every key of the modifier) lifts the run's own Shift too.
void XTestKeyInjector::takeBackTheKeyboard()
{
    const auto keymap = keysDown();
    if (!keymap)
        return;
    letGoOfHeldModifiers(*keymap);
    for (const std::uint8_t key : std::set(m_heldBySelf)) {
        if (!isDown(*keymap, key))
            send(key, true);
    }
}

XcbReply<xcb_query_keymap_reply_t> XTestKeyInjector::keysDown()
{
    auto keymap = takeReply(xcb_query_keymap_reply(m_connection.get(), xcb_query_keymap(m_connection.get()), nullptr));
    // Events sent before the reply are read now, so a release that came before is known.
    readKeyEvents();
    return keymap;
}

// A release that is not the run's own means the user let go of the key: it is not put back.
void XTestKeyInjector::readKeyEvents()
{
    if (m_keyEvents)
        m_keyEvents->readNow();
}

void XTestKeyInjector::handle(const xcb_generic_event_t &event)
{
    const auto &generic = reinterpret_cast<const xcb_ge_generic_event_t &>(event);
    if ((event.response_type & 0x7f) == XCB_GE_GENERIC
        && (generic.event_type == XCB_INPUT_RAW_KEY_PRESS || generic.event_type == XCB_INPUT_RAW_KEY_RELEASE)) {
        const auto &raw = reinterpret_cast<const xcb_input_raw_key_press_event_t &>(event);
        const auto key = static_cast<std::uint8_t>(raw.detail);
        const bool press = generic.event_type == XCB_INPUT_RAW_KEY_PRESS;
        if (!m_sentNotSeen.consume(key, press) && !press)
            m_heldByUser.erase(key);
    }
}

// Keys of the keymap that type nothing and are none of the keys the key maps name.
void XTestKeyInjector::findSpareKeys()
{
    m_spareKeys.clear();
    const xcb_setup_t *setup = xcb_get_setup(m_connection.get());
    const std::uint8_t first = setup->min_keycode;
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const auto mapping = takeReply(xcb_get_keyboard_mapping_reply(
        m_connection.get(), xcb_get_keyboard_mapping(m_connection.get(), first, count), nullptr));
    if (!mapping)
        return;
    m_keysymsPerKey = mapping->keysyms_per_keycode;
    const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    // From the top: the lowest key codes are ones some clients treat as special.
    for (int index = count - 1; index >= 0; --index) {
        const xcb_keysym_t *symbols = keysyms + index * m_keysymsPerKey;
        const auto key = static_cast<std::uint8_t>(first + index);
        if (std::all_of(symbols, symbols + m_keysymsPerKey, [](xcb_keysym_t symbol) { return symbol == 0; })
            && !VirtualKeyTable::virtualKeyCode(key))
            m_spareKeys.push_back(key);
    }
}

std::optional<Chord> XTestKeyInjector::spareKeyFor(const QString &character)
{
    const auto keysym = keysymOf(character);
    if (!keysym)
        return std::nullopt;
    // Caps Lock turns a lower-case letter of a key into its capital, unless Shift is held
    // on a key whose two levels are the letter's two cases.
    const auto upper = keysymOf(character.toUpper());
    return bindSpareKey(*keysym, m_capsLock && upper ? *upper : *keysym);
}

std::optional<Chord> XTestKeyInjector::composeKey()
{
    return bindSpareKey(XKB_KEY_Multi_key, XKB_KEY_Multi_key);
}

std::optional<Chord> XTestKeyInjector::bindSpareKey(std::uint32_t lower, std::uint32_t upper)
{
    if (const auto bound = m_bound.constFind(lower); bound != m_bound.cend())
        return *bound;
    if (!m_available || m_boundKeys.size() >= m_spareKeys.size() || m_keysymsPerKey < 2)
        return std::nullopt;
    const std::uint8_t key = m_spareKeys.at(m_boundKeys.size());
    const std::uint16_t virtualKeyCode = VirtualKey::xKeyCodeBase + key;
    bind(key, lower, upper);
    const Chord chord = upper == lower ? Chord{{virtualKeyCode, 0}}
                                       : Chord{{virtualKeyCode, KeyFlags::shift}, {VirtualKey::shift, 0}};
    m_boundKeys.push_back(key);
    m_bound.insert(lower, chord);
    return chord;
}

void XTestKeyInjector::bind(std::uint8_t key, std::uint32_t lower, std::uint32_t upper)
{
    std::vector<xcb_keysym_t> keysyms(m_keysymsPerKey, XKB_KEY_NoSymbol);
    keysyms[0] = lower;
    keysyms[1] = upper;
    xcb_change_keyboard_mapping(m_connection.get(), 1, key, m_keysymsPerKey, keysyms.data());
    xcb_flush(m_connection.get());
}

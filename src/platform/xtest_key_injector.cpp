#include "platform/xtest_key_injector.h"

#include "platform/own_key_events.h"
#include "platform/virtual_key_table.h"

#include <xcb/xtest.h>
// The XKB protocol header names a field "explicit".
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr std::uint8_t heldModifierMask =
    XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4 | XCB_MOD_MASK_5;
// The user lets go of the keys of a Shift-click or of a hotkey within this time.
constexpr auto heldModifierPatience = 1s;

} // namespace

XTestKeyInjector::XTestKeyInjector(OwnKeyEvents *ownEvents) : m_ownEvents(ownEvents)
{
    if (!m_connection.isOpen())
        return;
    const auto test = takeReply(xcb_test_get_version_reply(
        m_connection.get(), xcb_test_get_version(m_connection.get(), 2, 2), nullptr));
    const auto keyboard = takeReply(xcb_xkb_use_extension_reply(
        m_connection.get(), xcb_xkb_use_extension(m_connection.get(), 1, 0), nullptr));
    m_available = test && keyboard && keyboard->supported;
}

// The X server combines sent keys with the keys the user holds and with Caps Lock, where
// a posted event on other systems carries its own modifiers. So a run waits for held
// modifiers (the Shift of a Shift-click, the keys of a hotkey) to be let go and types with
// Caps Lock released; otherwise a chat link or a password would arrive changed.
void XTestKeyInjector::beginRun()
{
    if (!m_available)
        return;
    waitForHeldModifiersReleased();
    const auto state = takeReply(xcb_xkb_get_state_reply(
        m_connection.get(), xcb_xkb_get_state(m_connection.get(), XCB_XKB_ID_USE_CORE_KBD), nullptr));
    m_capsLockReleased = state && (state->lockedMods & XCB_MOD_MASK_LOCK);
    if (m_capsLockReleased)
        setCapsLockLocked(false);
}

void XTestKeyInjector::endRun()
{
    if (m_capsLockReleased)
        setCapsLockLocked(true);
    m_capsLockReleased = false;
}

void XTestKeyInjector::post(const KeyStroke &stroke, KeyDirection direction)
{
    const auto key = VirtualKeyTable::xKeyCode(stroke.keyCode);
    if (!m_available || !key)
        return;
    const bool press = direction == KeyDirection::down;
    xcb_test_fake_input(m_connection.get(), press ? XCB_KEY_PRESS : XCB_KEY_RELEASE, *key,
                        XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(m_connection.get());
    if (m_ownEvents)
        m_ownEvents->sent(*key, press);
}

void XTestKeyInjector::pause(std::chrono::microseconds duration)
{
    std::this_thread::sleep_for(duration);
}

void XTestKeyInjector::waitForHeldModifiersReleased()
{
    const auto deadline = std::chrono::steady_clock::now() + heldModifierPatience;
    while (std::chrono::steady_clock::now() < deadline) {
        const auto state = takeReply(xcb_xkb_get_state_reply(
            m_connection.get(), xcb_xkb_get_state(m_connection.get(), XCB_XKB_ID_USE_CORE_KBD), nullptr));
        if (!state || (state->baseMods & heldModifierMask) == 0)
            return;
        std::this_thread::sleep_for(10ms);
    }
}

void XTestKeyInjector::setCapsLockLocked(bool locked)
{
    xcb_xkb_latch_lock_state(m_connection.get(), XCB_XKB_ID_USE_CORE_KBD, XCB_MOD_MASK_LOCK,
                             locked ? XCB_MOD_MASK_LOCK : 0, 0, 0, 0, 0, 0);
    xcb_flush(m_connection.get());
}

#include "platform/global_key_monitor.h"

#include "platform/own_key_events.h"
#include "platform/virtual_key_table.h"
#include "platform/x11_connection.h"
#include "platform/x11_key_translation.h"
#include "platform/xkb_layout_probe.h"

#include <xcb/xinput.h>
#include <xkbcommon/xkbcommon-x11.h>

#include <algorithm>
#include <map>
#include <optional>
#include <array>
#include <string_view>
#include <vector>

namespace {

using State = std::unique_ptr<xkb_state, decltype(&xkb_state_unref)>;

std::vector<xcb_input_device_id_t> xtestKeyboards(const X11Connection &connection)
{
    std::vector<xcb_input_device_id_t> devices;
    const auto reply = takeReply(xcb_input_xi_query_device_reply(
        connection.get(), xcb_input_xi_query_device(connection.get(), XCB_INPUT_DEVICE_ALL), nullptr));
    if (!reply)
        return devices;
    for (auto info = xcb_input_xi_query_device_infos_iterator(reply.get()); info.rem > 0;
         xcb_input_xi_device_info_next(&info)) {
        const std::string_view name(xcb_input_xi_device_info_name(info.data), info.data->name_len);
        if (info.data->type == XCB_INPUT_DEVICE_TYPE_SLAVE_KEYBOARD && name.ends_with("XTEST keyboard"))
            devices.push_back(info.data->deviceid);
    }
    return devices;
}

// Raw events (XInput 2.1 and later) reach the root window for every key, grabbed or not.
bool supportsRawEventsDuringGrabs(const X11Connection &connection)
{
    const xcb_query_extension_reply_t *extension = xcb_get_extension_data(connection.get(), &xcb_input_id);
    if (!extension || !extension->present)
        return false;
    const auto version = takeReply(xcb_input_xi_query_version_reply(
        connection.get(), xcb_input_xi_query_version(connection.get(), 2, 2), nullptr));
    return version && (version->major_version > 2 || (version->major_version == 2 && version->minor_version >= 1));
}

// The state's modifiers as the core modifier mask of an X event.
std::uint32_t coreState(xkb_state *state)
{
    static constexpr std::array realModifiers{XKB_MOD_NAME_SHIFT, XKB_MOD_NAME_CAPS, XKB_MOD_NAME_CTRL,
                                              "Mod1", "Mod2", "Mod3", "Mod4", "Mod5"};
    std::uint32_t mask = 0;
    for (std::size_t bit = 0; bit < realModifiers.size(); ++bit) {
        if (xkb_state_mod_name_is_active(state, realModifiers[bit], XKB_STATE_MODS_EFFECTIVE) > 0)
            mask |= 1u << bit;
    }
    return mask;
}

} // namespace

struct GlobalKeyMonitor::Display {
    explicit Display(X11Connection &shared) : connection(shared) {}

    X11Connection &connection;
    std::uint8_t inputOpcode = 0;
    std::vector<xcb_input_device_id_t> xtestKeyboards;
    State state{nullptr, &xkb_state_unref};
    // The keys that are down, with the modifiers held when each went down.
    std::map<std::uint8_t, std::uint32_t> pressed;
    std::optional<X11Connection::Subscription> events;
};

GlobalKeyMonitor::GlobalKeyMonitor(OwnKeyEvents &ownEvents, const XkbLayoutProbe &layout, X11Connection &connection,
                                   QObject *parent)
    : QObject(parent), m_ownEvents(ownEvents), m_layout(layout), m_display(std::make_unique<Display>(connection))
{
    if (!connection.isOpen() || !supportsRawEventsDuringGrabs(connection)
        || !xkb_x11_setup_xkb_extension(connection.get(), XKB_X11_MIN_MAJOR_XKB_VERSION,
                                        XKB_X11_MIN_MINOR_XKB_VERSION, XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS,
                                        nullptr, nullptr, nullptr, nullptr))
        return;
    layoutChanged();
    if (!m_display->state)
        return;
    m_display->inputOpcode = xcb_get_extension_data(connection.get(), &xcb_input_id)->major_opcode;
    m_display->xtestKeyboards = xtestKeyboards(connection);
    selectRawKeys(connection);
    m_display->events.emplace(connection, [this](const xcb_generic_event_t &event) { handle(event); });
}

GlobalKeyMonitor::~GlobalKeyMonitor() = default;

bool GlobalKeyMonitor::isActive() const
{
    return m_display->inputOpcode != 0;
}

// Modifier state is followed from the raw events themselves, starting from the server's
// state now (Caps Lock may already be on).
void GlobalKeyMonitor::layoutChanged()
{
    const X11Connection &connection = m_display->connection;
    if (!connection.isOpen())
        return;
    State state(xkb_x11_state_new_from_device(m_layout.keymap(), connection.get(),
                                              xkb_x11_get_core_keyboard_device_id(connection.get())),
                &xkb_state_unref);
    if (!state)
        return;
    // The server is ahead of the key events still to be read: the modifiers held stay the
    // ones those events have told so far.
    if (m_display->state) {
        constexpr xkb_mod_mask_t realModifiers = 0xff;
        xkb_state_update_mask(state.get(),
                              xkb_state_serialize_mods(m_display->state.get(), XKB_STATE_MODS_DEPRESSED) & realModifiers,
                              xkb_state_serialize_mods(state.get(), XKB_STATE_MODS_LATCHED),
                              xkb_state_serialize_mods(state.get(), XKB_STATE_MODS_LOCKED),
                              xkb_state_serialize_layout(state.get(), XKB_STATE_LAYOUT_DEPRESSED),
                              xkb_state_serialize_layout(state.get(), XKB_STATE_LAYOUT_LATCHED),
                              xkb_state_serialize_layout(state.get(), XKB_STATE_LAYOUT_LOCKED));
    }
    m_display->state = std::move(state);
    // The replies were read together with the key events that came before them, which the
    // socket then no longer announces.
    if (m_display->events)
        m_display->events->readNow();
}

void GlobalKeyMonitor::handle(const xcb_generic_event_t &event)
{
    const auto &generic = reinterpret_cast<const xcb_ge_generic_event_t &>(event);
    if ((event.response_type & 0x7f) == XCB_GE_GENERIC && generic.extension == m_display->inputOpcode
        && (generic.event_type == XCB_INPUT_RAW_KEY_PRESS || generic.event_type == XCB_INPUT_RAW_KEY_RELEASE))
        handleRawKey(reinterpret_cast<const xcb_input_raw_key_press_event_t &>(event),
                     generic.event_type == XCB_INPUT_RAW_KEY_PRESS);
}

void GlobalKeyMonitor::handleRawKey(const xcb_input_raw_key_press_event_t &event, bool press)
{
    Display &display = *m_display;
    const auto key = static_cast<std::uint8_t>(event.detail);
    const bool synthetic = std::ranges::find(display.xtestKeyboards, event.sourceid) != display.xtestKeyboards.end();
    const bool own = synthetic && m_ownEvents.consume(key, press);
    // Every key counts for the modifier state.
    const std::uint32_t modifiers = coreState(display.state.get());
    xkb_state_update_key(display.state.get(), key, press ? XKB_KEY_DOWN : XKB_KEY_UP);
    const auto virtualKeyCode = VirtualKeyTable::virtualKeyCode(key);
    if ((virtualKeyCode && VirtualKeyTable::isModifierKey(*virtualKeyCode)) || own)
        return;
    // A key held down repeats its press, not its release: the first press counts.
    if (press) {
        display.pressed.try_emplace(key, modifiers);
        return;
    }
    const auto pressed = display.pressed.find(key);
    if (pressed == display.pressed.end())
        return;
    const std::uint32_t heldWhenPressed = pressed->second;
    display.pressed.erase(pressed);
    emit keyReleased(keyEventFromX(key, heldWhenPressed, m_layout));
}

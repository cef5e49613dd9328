#include "platform/x11_key_translation.h"

#include "platform/layout_probe.h"
#include "platform/virtual_key_table.h"

#include <xcb/xproto.h>

#include <array>

namespace {

struct ModifierMapping {
    std::uint32_t coreMask;
    std::uint64_t flag;
};

// Mod1 is Alt, Mod4 Super and Mod5 the level-3 shift (AltGr) in the keymaps of X servers.
// Mod2 (Num Lock) adds nothing.
constexpr std::array modifierMappings{
    ModifierMapping{XCB_MOD_MASK_SHIFT, KeyFlags::shift},
    ModifierMapping{XCB_MOD_MASK_LOCK, KeyFlags::capsLock},
    ModifierMapping{XCB_MOD_MASK_CONTROL, KeyFlags::control},
    ModifierMapping{XCB_MOD_MASK_1, KeyFlags::option},
    ModifierMapping{XCB_MOD_MASK_5, KeyFlags::option},
    ModifierMapping{XCB_MOD_MASK_4, KeyFlags::command},
};

} // namespace

KeyEvent keyEventFromX(std::uint8_t xKeyCode, std::uint32_t coreState, const LayoutProbe &layout)
{
    KeyEvent event;
    for (const ModifierMapping &mapping : modifierMappings) {
        if (coreState & mapping.coreMask)
            event.stroke.flags |= mapping.flag;
    }
    const std::uint16_t virtualKeyCode = VirtualKeyTable::forXKeyCode(xKeyCode);
    event.stroke.keyCode = virtualKeyCode;
    if (VirtualKeyTable::carriesNumericPadFlag(virtualKeyCode))
        event.stroke.flags |= KeyFlags::numericPad;
    if (VirtualKeyTable::carriesFunctionFlag(virtualKeyCode))
        event.stroke.flags |= KeyFlags::function;
    // A dead key is named by its accent, a key that types nothing by its symbol, so no two
    // keys read alike.
    const KeyStroke plain{virtualKeyCode, 0};
    event.charactersIgnoringModifiers = layout.characters(plain);
    if (event.charactersIgnoringModifiers.isEmpty())
        event.charactersIgnoringModifiers = layout.deadKeyCharacter(plain);
    if (event.charactersIgnoringModifiers.isEmpty())
        event.charactersIgnoringModifiers = layout.symbolName(plain);
    return event;
}

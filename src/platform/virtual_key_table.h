#pragma once

#include <cstdint>
#include <optional>

// The one table between the virtual key codes that key strokes carry and the X key codes
// of the keyboard (evdev code + 8), both ways, with the classes of keys that decide the
// flags an incoming X event gets.
namespace VirtualKeyTable {

std::optional<std::uint8_t> xKeyCode(std::uint16_t virtualKeyCode);
std::optional<std::uint16_t> virtualKeyCode(std::uint8_t xKeyCode);
// The virtual key code of an X key, or the code that names it by its X key code alone.
std::uint16_t forXKeyCode(std::uint8_t xKeyCode);

// Shift, Control, Option, Command, Caps Lock and Function: they change the modifier state
// and are never reported or captured as keys of their own.
bool isModifierKey(std::uint16_t virtualKeyCode);
// Keypad keys (but keypad Enter, which reads as Return) and the arrows carry the
// numeric-pad flag.
bool carriesNumericPadFlag(std::uint16_t virtualKeyCode);
// F-keys, arrows and the navigation block carry the Function flag.
bool carriesFunctionFlag(std::uint16_t virtualKeyCode);

} // namespace VirtualKeyTable

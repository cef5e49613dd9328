#pragma once

#include "platform/key_stroke.h"

#include <cstdint>

class LayoutProbe;

// Turns an X key event (its key code and the core modifier state of the event) into the key
// event the hotkeys read: Shift, Control, Caps Lock from Lock, Option from Alt or AltGr,
// Command from Super; the numeric-pad and Function flags by the class of the key.
KeyEvent keyEventFromX(std::uint8_t xKeyCode, std::uint32_t coreState, const LayoutProbe &layout);

#pragma once

#include "platform/key_stroke.h"

#include <cstdint>
#include <optional>

class LayoutProbe;
class QKeyEvent;

// The key event behind a Qt key event of the X display, from its native key code and
// state (or the given one); nothing for the keys that only change the modifiers.
std::optional<KeyEvent> keyEventFromQt(const QKeyEvent &event, const LayoutProbe &layout,
                                       std::optional<std::uint32_t> nativeModifiers = std::nullopt);

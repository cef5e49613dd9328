#pragma once

#include "platform/key_stroke.h"

#include <optional>

class LayoutProbe;
class QKeyEvent;

// The key event behind a Qt key event of the X display, from its native key code and
// state; nothing for the keys that only change the modifiers.
std::optional<KeyEvent> keyEventFromQt(const QKeyEvent &event, const LayoutProbe &layout);

#pragma once

#include "platform/key_stroke.h"

#include <QString>

// Tells what a key of the active keyboard layout types.
class LayoutProbe {
public:
    virtual ~LayoutProbe() = default;

    // The text that the key types while the modifiers of the stroke's flags are held;
    // empty when it types nothing.
    virtual QString characters(const KeyStroke &stroke) const = 0;
};

#pragma once

#include "platform/key_stroke.h"

#include <QString>

#include <optional>

// Tells what a key of the active keyboard layout types.
class LayoutProbe {
public:
    virtual ~LayoutProbe() = default;

    // The text that the key types while the modifiers of the stroke's flags are held (Option
    // is the level-3 shift) and Caps Lock is on when the flags say so; empty when it types
    // nothing, and for a dead key, which types nothing by itself.
    virtual QString characters(const KeyStroke &stroke) const = 0;
    // The accent a dead key stands for ("^" for a dead circumflex, "´" for a dead acute);
    // empty for every other key.
    virtual QString deadKeyCharacter(const KeyStroke &stroke) const = 0;
    // The name of the key's symbol ("Print", "XF86AudioMute"): how a key that types nothing
    // is told from the others; empty when the key has none.
    virtual QString symbolName(const KeyStroke &stroke) const = 0;
    // What the layout's compose rules make of a dead key followed by another key; empty when
    // the two form no sequence.
    virtual QString composed(const KeyStroke &deadKey, const KeyStroke &next) const = 0;
    // What the compose rules make of the compose key (Multi_key) followed by `keys`: the
    // text once they complete a sequence, an empty text while they only begin one, and
    // nothing when they are part of none.
    virtual std::optional<QString> composedAfterComposeKey(const QList<KeyStroke> &keys) const = 0;
    // The key that shifts to level 3 (AltGr) in the active layout; nothing when there is none.
    virtual std::optional<std::uint16_t> levelThreeKey() const = 0;
};

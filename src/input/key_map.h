#pragma once

#include "platform/key_stroke.h"

#include <QHash>
#include <QList>
#include <QString>

class LayoutProbe;

// For each character the layout types: the main key with the combination's flags, then the
// modifier keys to hold (Shift, Control, the level-3 key, in that order).
using KeyMap = QHash<QString, Chord>;
// For characters that only a dead key and a second key type: the two chords.
using DeadKeySequences = QHash<QString, QList<Chord>>;
// For characters that the compose key types with keys of the layout: the keys after it.
using ComposeSequences = QHash<QString, QList<Chord>>;

// Learns from the layout which keys type which characters: every key code from 0 to 127
// under eight modifier sets, the combination with the fewest keys winning. Keypad characters
// are stored with " [NUM]" after them; a line feed is keypad Enter, a tab the Tab key.
// With `capsLock`, the keys are those that type each character while Caps Lock is on.
KeyMap scanKeyMap(const LayoutProbe &layout, bool capsLock = false);
// The layout's dead keys by the accent each stands for ("^", "´"), with the fewest keys.
KeyMap scanDeadKeys(const LayoutProbe &layout, bool capsLock = false);
// The characters missing from `keyMap` that the layout's compose rules make of one of its
// dead keys and a second key, with the fewest keys in all.
DeadKeySequences scanDeadKeySequences(const LayoutProbe &layout, const KeyMap &keyMap, const KeyMap &deadKeys);
// The characters missing from both that the compose rules make of the compose key (Multi_key)
// and one or two keys of `keyMap`, with the fewest keys in all.
ComposeSequences scanComposeSequences(const LayoutProbe &layout, const KeyMap &keyMap,
                                      const DeadKeySequences &deadKeySequences);

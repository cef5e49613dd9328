#pragma once

#include "platform/key_stroke.h"

#include <QHash>
#include <QList>
#include <QString>

class LayoutProbe;

// For each character the layout types: the main key with the combination's flags, then the
// modifier keys to hold (Shift, Control, Option, in that order).
using KeyMap = QHash<QString, QList<KeyStroke>>;

// Learns from the layout which keys type which characters: every key code from 0 to 127
// under eight modifier sets, the combination with the fewest keys winning. Keypad characters
// are stored with " [NUM]" after them; a line feed is keypad Enter, a tab the Tab key.
KeyMap scanKeyMap(const LayoutProbe &layout);

#pragma once

#include "platform/key_stroke.h"

#include <QList>
#include <QString>

#include <optional>

// A key name that a readable key string may contain, with the key it names.
struct KeyName {
    QString name;
    std::uint16_t keyCode;
};

namespace ReadableKeys {
// Every name that can be pressed: the key-name table first (F-keys, arrows, navigation,
// keypad Clear, the PC keys Insert, Print, Scroll Lock, Pause and Menu), then Return, Space,
// Delete, Escape and the Shift, Control and Option (left Alt) keys.
const QList<KeyName> &pressableNames();
// The single space: no combination assigned.
inline const QString unbound = QStringLiteral(" ");
inline const QString separator = QStringLiteral(" + ");
} // namespace ReadableKeys

// The stored text form of a key event, such as "⌃ + ⇧ + F5": the modifier prefixes in a
// fixed order, then the key's name.
QString readableKeys(const KeyEvent &event);

#pragma once

#include <QList>
#include <QString>

#include <cstdint>

// Modifier and key-class flags of a key event, in the encoding the stored combinations use.
namespace KeyFlags {
inline constexpr std::uint64_t nonCoalesced = 0x100;
inline constexpr std::uint64_t capsLock = 0x10000;
inline constexpr std::uint64_t shift = 0x20000;
inline constexpr std::uint64_t control = 0x40000;
inline constexpr std::uint64_t option = 0x80000;
inline constexpr std::uint64_t command = 0x100000;
inline constexpr std::uint64_t numericPad = 0x200000;
inline constexpr std::uint64_t function = 0x800000;
} // namespace KeyFlags

// Virtual key codes that the typing and the readable key strings name directly.
namespace VirtualKey {
inline constexpr std::uint16_t v = 9;
inline constexpr std::uint16_t returnKey = 36;
inline constexpr std::uint16_t tab = 48;
inline constexpr std::uint16_t space = 49;
inline constexpr std::uint16_t deleteKey = 51;
inline constexpr std::uint16_t escape = 53;
inline constexpr std::uint16_t shift = 56;
inline constexpr std::uint16_t leftOption = 58;
inline constexpr std::uint16_t control = 59;
inline constexpr std::uint16_t rightOption = 61;
inline constexpr std::uint16_t keypadEnter = 76;
inline constexpr std::uint16_t contextMenu = 110;
inline constexpr std::uint16_t insert = 114;
// Keys of PC keyboards that have no code of their own among the numbered keys.
inline constexpr std::uint16_t printScreen = 128;
inline constexpr std::uint16_t scrollLock = 129;
inline constexpr std::uint16_t pause = 130;
// Keys known only by their X key code (the level-3 key of some keymaps, a spare key bound
// for one character): this base plus the X key code.
inline constexpr std::uint16_t xKeyCodeBase = 0x1000;
// A key that has no virtual key code (it is in none of the tables).
inline constexpr std::uint16_t none = 0xFFFF;
} // namespace VirtualKey

// One key event: a virtual key code and its modifier flags.
struct KeyStroke {
    std::uint16_t keyCode = 0;
    std::uint64_t flags = 0;

    bool hasFlag(std::uint64_t flag) const { return (flags & flag) != 0; }
    friend bool operator==(const KeyStroke &, const KeyStroke &) = default;
};

// The keys that type one character: the main key with the chord's flags first, then the
// modifier keys to hold.
using Chord = QList<KeyStroke>;

// A key event as a key monitor reports it: the stroke and the characters the key types
// with no modifier applied (empty when it types nothing).
struct KeyEvent {
    KeyStroke stroke;
    QString charactersIgnoringModifiers;
};

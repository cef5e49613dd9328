#include "platform/virtual_key_table.h"

#include "platform/key_stroke.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

// evdev code + 8 = X key code.
constexpr std::uint8_t fromEvdev(int evdevCode) { return static_cast<std::uint8_t>(evdevCode + 8); }

struct KeyPair {
    std::uint16_t virtualKeyCode;
    std::uint8_t xKeyCode;
};

// Keys by position: the virtual code of the key that types "`" on a US keyboard is the
// one left of "1", and the ISO key next to left Shift is the section key.
constexpr std::array keyPairs{
    KeyPair{0, fromEvdev(30)},    // A
    KeyPair{1, fromEvdev(31)},    // S
    KeyPair{2, fromEvdev(32)},    // D
    KeyPair{3, fromEvdev(33)},    // F
    KeyPair{4, fromEvdev(35)},    // H
    KeyPair{5, fromEvdev(34)},    // G
    KeyPair{6, fromEvdev(44)},    // Z
    KeyPair{7, fromEvdev(45)},    // X
    KeyPair{8, fromEvdev(46)},    // C
    KeyPair{9, fromEvdev(47)},    // V
    KeyPair{10, fromEvdev(86)},   // ISO section (the key next to left Shift)
    KeyPair{11, fromEvdev(48)},   // B
    KeyPair{12, fromEvdev(16)},   // Q
    KeyPair{13, fromEvdev(17)},   // W
    KeyPair{14, fromEvdev(18)},   // E
    KeyPair{15, fromEvdev(19)},   // R
    KeyPair{16, fromEvdev(21)},   // Y
    KeyPair{17, fromEvdev(20)},   // T
    KeyPair{18, fromEvdev(2)},    // 1
    KeyPair{19, fromEvdev(3)},    // 2
    KeyPair{20, fromEvdev(4)},    // 3
    KeyPair{21, fromEvdev(5)},    // 4
    KeyPair{22, fromEvdev(7)},    // 6
    KeyPair{23, fromEvdev(6)},    // 5
    KeyPair{24, fromEvdev(13)},   // =
    KeyPair{25, fromEvdev(10)},   // 9
    KeyPair{26, fromEvdev(8)},    // 7
    KeyPair{27, fromEvdev(12)},   // -
    KeyPair{28, fromEvdev(9)},    // 8
    KeyPair{29, fromEvdev(11)},   // 0
    KeyPair{30, fromEvdev(27)},   // ]
    KeyPair{31, fromEvdev(24)},   // O
    KeyPair{32, fromEvdev(22)},   // U
    KeyPair{33, fromEvdev(26)},   // [
    KeyPair{34, fromEvdev(23)},   // I
    KeyPair{35, fromEvdev(25)},   // P
    KeyPair{36, fromEvdev(28)},   // Return
    KeyPair{37, fromEvdev(38)},   // L
    KeyPair{38, fromEvdev(36)},   // J
    KeyPair{39, fromEvdev(40)},   // '
    KeyPair{40, fromEvdev(37)},   // K
    KeyPair{41, fromEvdev(39)},   // ;
    KeyPair{42, fromEvdev(43)},   // backslash
    KeyPair{43, fromEvdev(51)},   // ,
    KeyPair{44, fromEvdev(53)},   // /
    KeyPair{45, fromEvdev(49)},   // N
    KeyPair{46, fromEvdev(50)},   // M
    KeyPair{47, fromEvdev(52)},   // .
    KeyPair{48, fromEvdev(15)},   // Tab
    KeyPair{49, fromEvdev(57)},   // Space
    KeyPair{50, fromEvdev(41)},   // `
    KeyPair{51, fromEvdev(14)},   // Delete (backspace)
    KeyPair{53, fromEvdev(1)},    // Escape
    KeyPair{54, fromEvdev(126)},  // right Command (Super)
    KeyPair{55, fromEvdev(125)},  // Command (Super)
    KeyPair{56, fromEvdev(42)},   // Shift
    KeyPair{57, fromEvdev(58)},   // Caps Lock
    KeyPair{58, fromEvdev(56)},   // Option (Alt)
    KeyPair{59, fromEvdev(29)},   // Control
    KeyPair{60, fromEvdev(54)},   // right Shift
    KeyPair{61, fromEvdev(100)},  // right Option (AltGr)
    KeyPair{62, fromEvdev(97)},   // right Control
    KeyPair{64, fromEvdev(187)},  // F17
    KeyPair{65, fromEvdev(83)},   // keypad .
    KeyPair{67, fromEvdev(55)},   // keypad *
    KeyPair{69, fromEvdev(78)},   // keypad +
    KeyPair{71, fromEvdev(69)},   // keypad Clear (Num Lock)
    KeyPair{72, fromEvdev(115)},  // volume up
    KeyPair{73, fromEvdev(114)},  // volume down
    KeyPair{74, fromEvdev(113)},  // mute
    KeyPair{75, fromEvdev(98)},   // keypad /
    KeyPair{76, fromEvdev(96)},   // keypad Enter
    KeyPair{78, fromEvdev(74)},   // keypad -
    KeyPair{79, fromEvdev(188)},  // F18
    KeyPair{80, fromEvdev(189)},  // F19
    KeyPair{81, fromEvdev(117)},  // keypad =
    KeyPair{82, fromEvdev(82)},   // keypad 0
    KeyPair{83, fromEvdev(79)},   // keypad 1
    KeyPair{84, fromEvdev(80)},   // keypad 2
    KeyPair{85, fromEvdev(81)},   // keypad 3
    KeyPair{86, fromEvdev(75)},   // keypad 4
    KeyPair{87, fromEvdev(76)},   // keypad 5
    KeyPair{88, fromEvdev(77)},   // keypad 6
    KeyPair{89, fromEvdev(71)},   // keypad 7
    KeyPair{90, fromEvdev(190)},  // F20
    KeyPair{91, fromEvdev(72)},   // keypad 8
    KeyPair{92, fromEvdev(73)},   // keypad 9
    KeyPair{93, fromEvdev(124)},  // yen
    KeyPair{94, fromEvdev(89)},   // ro (JIS underscore)
    KeyPair{95, fromEvdev(95)},   // keypad JIS comma
    KeyPair{96, fromEvdev(63)},   // F5
    KeyPair{97, fromEvdev(64)},   // F6
    KeyPair{98, fromEvdev(65)},   // F7
    KeyPair{99, fromEvdev(61)},   // F3
    KeyPair{100, fromEvdev(66)},  // F8
    KeyPair{101, fromEvdev(67)},  // F9
    KeyPair{102, fromEvdev(123)}, // Hanja (JIS Eisu)
    KeyPair{103, fromEvdev(87)},  // F11
    KeyPair{104, fromEvdev(122)}, // Hangeul (JIS Kana)
    KeyPair{105, fromEvdev(183)}, // F13
    KeyPair{106, fromEvdev(186)}, // F16
    KeyPair{107, fromEvdev(184)}, // F14
    KeyPair{109, fromEvdev(68)},  // F10
    KeyPair{110, fromEvdev(127)}, // context menu
    KeyPair{111, fromEvdev(88)},  // F12
    KeyPair{113, fromEvdev(185)}, // F15
    KeyPair{114, fromEvdev(110)}, // Help (Insert)
    KeyPair{115, fromEvdev(102)}, // Home
    KeyPair{116, fromEvdev(104)}, // Page Up
    KeyPair{117, fromEvdev(111)}, // forward delete
    KeyPair{118, fromEvdev(62)},  // F4
    KeyPair{119, fromEvdev(107)}, // End
    KeyPair{120, fromEvdev(60)},  // F2
    KeyPair{121, fromEvdev(109)}, // Page Down
    KeyPair{122, fromEvdev(59)},  // F1
    KeyPair{123, fromEvdev(105)}, // left arrow
    KeyPair{124, fromEvdev(106)}, // right arrow
    KeyPair{125, fromEvdev(108)}, // down arrow
    KeyPair{126, fromEvdev(103)}, // up arrow
    KeyPair{VirtualKey::printScreen, fromEvdev(99)},
    KeyPair{VirtualKey::scrollLock, fromEvdev(70)},
    KeyPair{VirtualKey::pause, fromEvdev(119)},
};

bool contains(std::initializer_list<std::uint16_t> codes, std::uint16_t code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

bool isArrow(std::uint16_t code) { return code >= 123 && code <= 126; }

} // namespace

namespace VirtualKeyTable {

std::optional<std::uint8_t> xKeyCode(std::uint16_t virtualKeyCode)
{
    if (virtualKeyCode >= VirtualKey::xKeyCodeBase && virtualKeyCode <= VirtualKey::xKeyCodeBase + 255)
        return static_cast<std::uint8_t>(virtualKeyCode - VirtualKey::xKeyCodeBase);
    const auto found = std::find_if(keyPairs.begin(), keyPairs.end(), [&](const KeyPair &pair) {
        return pair.virtualKeyCode == virtualKeyCode;
    });
    if (found == keyPairs.end())
        return std::nullopt;
    return found->xKeyCode;
}

std::optional<std::uint16_t> virtualKeyCode(std::uint8_t xKeyCode)
{
    const auto found = std::find_if(keyPairs.begin(), keyPairs.end(),
                                    [&](const KeyPair &pair) { return pair.xKeyCode == xKeyCode; });
    if (found == keyPairs.end())
        return std::nullopt;
    return found->virtualKeyCode;
}

std::uint16_t forXKeyCode(std::uint8_t xKeyCode)
{
    return virtualKeyCode(xKeyCode).value_or(VirtualKey::xKeyCodeBase + xKeyCode);
}

bool isModifierKey(std::uint16_t virtualKeyCode)
{
    return virtualKeyCode >= 54 && virtualKeyCode <= 63;
}

bool carriesNumericPadFlag(std::uint16_t virtualKeyCode)
{
    return isArrow(virtualKeyCode)
        || contains({65, 67, 69, 71, 75, 78, 81, 82, 83, 84, 85, 86, 87, 88, 89, 91, 92, 95},
                    virtualKeyCode);
}

bool carriesFunctionFlag(std::uint16_t virtualKeyCode)
{
    return isArrow(virtualKeyCode)
        || contains({122, 120, 99, 118, 96, 97, 98, 100, 101, 109, 103, 111, 105, 107, 113, 106,
                     64, 79, 80, 90, 114, 115, 116, 117, 119, 121, VirtualKey::printScreen,
                     VirtualKey::scrollLock, VirtualKey::pause},
                    virtualKeyCode);
}

} // namespace VirtualKeyTable

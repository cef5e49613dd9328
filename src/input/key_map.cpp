#include "input/key_map.h"

#include "platform/layout_probe.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array modifierSets{
    std::uint64_t{0},
    KeyFlags::shift,
    KeyFlags::control,
    KeyFlags::option,
    KeyFlags::shift | KeyFlags::control,
    KeyFlags::shift | KeyFlags::option,
    KeyFlags::control | KeyFlags::option,
    KeyFlags::shift | KeyFlags::control | KeyFlags::option,
};

// Volume up, volume down, mute, help (insert) and Home type nothing worth learning.
constexpr std::array skippedKeyCodes{std::uint16_t{72}, std::uint16_t{73}, std::uint16_t{74},
                                     std::uint16_t{114}, std::uint16_t{115}};

constexpr std::array keypadKeyCodes{std::uint16_t{65}, std::uint16_t{67}, std::uint16_t{69}, std::uint16_t{71},
                                    std::uint16_t{75}, std::uint16_t{76}, std::uint16_t{78}, std::uint16_t{81},
                                    std::uint16_t{82}, std::uint16_t{83}, std::uint16_t{84}, std::uint16_t{85},
                                    std::uint16_t{86}, std::uint16_t{87}, std::uint16_t{88}, std::uint16_t{89},
                                    std::uint16_t{91}, std::uint16_t{92}};

template <typename Codes>
bool contains(const Codes &codes, std::uint16_t code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

QList<KeyStroke> strokesFor(const KeyStroke &mainKey)
{
    QList<KeyStroke> strokes{mainKey};
    if (mainKey.hasFlag(KeyFlags::shift))
        strokes.append({VirtualKey::shift, 0});
    if (mainKey.hasFlag(KeyFlags::control))
        strokes.append({VirtualKey::control, 0});
    if (mainKey.hasFlag(KeyFlags::option))
        strokes.append({VirtualKey::rightOption, 0});
    return strokes;
}

void store(KeyMap &keyMap, const QString &key, const QList<KeyStroke> &strokes)
{
    const auto stored = keyMap.constFind(key);
    // "=" takes the last combination found, whatever its length.
    if (stored == keyMap.cend() || strokes.size() < stored->size() || key == QLatin1String("="))
        keyMap.insert(key, strokes);
}

} // namespace

KeyMap scanKeyMap(const LayoutProbe &layout)
{
    KeyMap keyMap{
        {QStringLiteral("\n"), {{VirtualKey::keypadEnter, 0}}},
        {QStringLiteral("\t"), {{VirtualKey::tab, 0}}},
    };
    for (std::uint16_t keyCode = 0; keyCode <= 127; ++keyCode) {
        QString baseText;
        for (const std::uint64_t modifiers : modifierSets) {
            const KeyStroke mainKey{keyCode, modifiers | KeyFlags::nonCoalesced};
            const QString characters = layout.characters(mainKey);
            if (characters.isEmpty() || characters == baseText || contains(skippedKeyCodes, keyCode))
                continue;
            if (baseText.isEmpty())
                baseText = characters;
            const QString key = contains(keypadKeyCodes, keyCode) ? characters + QStringLiteral(" [NUM]") : characters;
            store(keyMap, key, strokesFor(mainKey));
        }
    }
    return keyMap;
}

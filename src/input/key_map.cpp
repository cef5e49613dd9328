#include "input/key_map.h"

#include "platform/layout_probe.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>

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

Chord chordFor(const KeyStroke &mainKey, std::optional<std::uint16_t> levelThreeKey)
{
    Chord strokes{mainKey};
    if (mainKey.hasFlag(KeyFlags::shift))
        strokes.append({VirtualKey::shift, 0});
    if (mainKey.hasFlag(KeyFlags::control))
        strokes.append({VirtualKey::control, 0});
    if (mainKey.hasFlag(KeyFlags::option))
        strokes.append({levelThreeKey.value_or(VirtualKey::rightOption), 0});
    return strokes;
}

void store(KeyMap &keyMap, const QString &key, const Chord &strokes)
{
    const auto stored = keyMap.constFind(key);
    // "=" takes the last combination found, whatever its length.
    if (stored == keyMap.cend() || strokes.size() < stored->size() || key == QLatin1String("="))
        keyMap.insert(key, strokes);
}

// Every key and modifier set the scan tries, in its order, with what the layout says of it.
template <typename Visit>
void scanKeys(bool capsLock, Visit visit)
{
    const std::uint64_t lock = capsLock ? KeyFlags::capsLock : 0;
    for (std::uint16_t keyCode = 0; keyCode <= 127; ++keyCode) {
        if (contains(skippedKeyCodes, keyCode))
            continue;
        for (const std::uint64_t modifiers : modifierSets)
            visit(KeyStroke{keyCode, modifiers | lock | KeyFlags::nonCoalesced});
    }
}

// The chords of the characters a key types, in a fixed order so that equal sequences always
// resolve alike; keypad keys, Return and Tab end a compose sequence rather than go in one.
QList<Chord> typingKeys(const KeyMap &keyMap)
{
    QStringList characters = keyMap.keys();
    characters.sort();
    QList<Chord> keys;
    for (const QString &character : characters) {
        if (!character.endsWith(QStringLiteral(" [NUM]")) && character != QStringLiteral("\n")
            && character != QStringLiteral("\t"))
            keys.append(keyMap.value(character));
    }
    return keys;
}

qsizetype keyCount(const QList<Chord> &chords)
{
    return std::accumulate(chords.cbegin(), chords.cend(), qsizetype{0},
                           [](qsizetype count, const Chord &chord) { return count + chord.size(); });
}

} // namespace

KeyMap scanKeyMap(const LayoutProbe &layout, bool capsLock)
{
    KeyMap keyMap{
        {QStringLiteral("\n"), {{VirtualKey::keypadEnter, 0}}},
        {QStringLiteral("\t"), {{VirtualKey::tab, 0}}},
    };
    const auto levelThreeKey = layout.levelThreeKey();
    std::uint16_t baseKeyCode = VirtualKey::none;
    QString baseText;
    scanKeys(capsLock, [&](const KeyStroke &mainKey) {
        if (mainKey.keyCode != baseKeyCode) {
            baseKeyCode = mainKey.keyCode;
            baseText.clear();
        }
        const QString characters = layout.characters(mainKey);
        if (characters.isEmpty() || characters == baseText)
            return;
        if (baseText.isEmpty())
            baseText = characters;
        const bool keypad = contains(keypadKeyCodes, mainKey.keyCode);
        store(keyMap, keypad ? characters + QStringLiteral(" [NUM]") : characters, chordFor(mainKey, levelThreeKey));
    });
    return keyMap;
}

KeyMap scanDeadKeys(const LayoutProbe &layout, bool capsLock)
{
    KeyMap deadKeys;
    const auto levelThreeKey = layout.levelThreeKey();
    scanKeys(capsLock, [&](const KeyStroke &mainKey) {
        const QString accent = layout.deadKeyCharacter(mainKey);
        const auto stored = deadKeys.constFind(accent);
        const Chord chord = chordFor(mainKey, levelThreeKey);
        if (!accent.isEmpty() && (stored == deadKeys.cend() || chord.size() < stored->size()))
            deadKeys.insert(accent, chord);
    });
    return deadKeys;
}

DeadKeySequences scanDeadKeySequences(const LayoutProbe &layout, const KeyMap &keyMap, const KeyMap &deadKeys)
{
    QStringList accents = deadKeys.keys();
    accents.sort();
    QList<Chord> followers = typingKeys(keyMap);
    for (const QString &accent : accents)
        followers.append(deadKeys.value(accent));

    DeadKeySequences sequences;
    for (const QString &accent : accents) {
        const Chord &deadKey = deadKeys[accent];
        for (const Chord &next : followers) {
            const QString character = layout.composed(deadKey.first(), next.first());
            if (character.isEmpty() || keyMap.contains(character))
                continue;
            const auto stored = sequences.constFind(character);
            if (stored == sequences.cend() || deadKey.size() + next.size() < stored->at(0).size() + stored->at(1).size())
                sequences.insert(character, {deadKey, next});
        }
    }
    return sequences;
}

ComposeSequences scanComposeSequences(const LayoutProbe &layout, const KeyMap &keyMap,
                                      const DeadKeySequences &deadKeySequences)
{
    const QList<Chord> keys = typingKeys(keyMap);
    ComposeSequences sequences;
    const auto store = [&](const QString &character, const QList<Chord> &chords) {
        if (keyMap.contains(character) || deadKeySequences.contains(character))
            return;
        const auto stored = sequences.constFind(character);
        if (stored == sequences.cend() || keyCount(chords) < keyCount(*stored))
            sequences.insert(character, chords);
    };
    for (const Chord &first : keys) {
        const auto afterFirst = layout.composedAfterComposeKey({first.first()});
        if (!afterFirst)
            continue;
        if (!afterFirst->isEmpty()) {
            store(*afterFirst, {first});
            continue;
        }
        for (const Chord &second : keys) {
            if (const auto character = layout.composedAfterComposeKey({first.first(), second.first()});
                character && !character->isEmpty())
                store(*character, {first, second});
        }
    }
    return sequences;
}

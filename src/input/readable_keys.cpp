#include "input/readable_keys.h"

#include <algorithm>
#include <array>

namespace {

// The first rows of the pressable names: the keys that readable strings name by table.
constexpr qsizetype keyNameTableSize = 34;
// Return and keypad Enter read alike; the variation selector keeps the arrow a text glyph.
const QString returnName = QStringLiteral(u"↩\uFE0E");

struct Prefix {
    std::uint64_t flag;
    const char16_t *text;
};

constexpr std::array prefixes{
    Prefix{KeyFlags::command, u"⌘ + "},
    Prefix{KeyFlags::control, u"⌃ + "},
    Prefix{KeyFlags::function, u"fn + "},
    Prefix{KeyFlags::capsLock, u"⇪ + "},
    Prefix{KeyFlags::option, u"⌥ + "},
    Prefix{KeyFlags::shift, u"⇧ + "},
    Prefix{KeyFlags::numericPad, u"numpad "},
};

std::optional<QString> tableName(std::uint16_t keyCode)
{
    const QList<KeyName> &names = ReadableKeys::pressableNames();
    const auto table = names.cbegin();
    const auto found = std::find_if(table, table + keyNameTableSize,
                                    [&](const KeyName &entry) { return entry.keyCode == keyCode; });
    if (found == table + keyNameTableSize)
        return std::nullopt;
    return found->name;
}

QString keyName(const KeyEvent &event)
{
    const std::uint16_t keyCode = event.stroke.keyCode;
    if (const auto name = tableName(keyCode))
        return *name;
    switch (keyCode) {
    case VirtualKey::returnKey:
    case VirtualKey::keypadEnter:
        return returnName;
    case VirtualKey::space:
        return QStringLiteral(u"␣");
    case VirtualKey::deleteKey:
        return QStringLiteral(u"⌫");
    case VirtualKey::escape:
        return QStringLiteral("ESC");
    default:
        return event.charactersIgnoringModifiers.toUpper();
    }
}

} // namespace

const QList<KeyName> &ReadableKeys::pressableNames()
{
    static const QList<KeyName> names{
        {QStringLiteral("F1"), 122},
        {QStringLiteral("F2"), 120},
        {QStringLiteral("F3"), 99},
        {QStringLiteral("F4"), 118},
        {QStringLiteral("F5"), 96},
        {QStringLiteral("F6"), 97},
        {QStringLiteral("F7"), 98},
        {QStringLiteral("F8"), 100},
        {QStringLiteral("F9"), 101},
        {QStringLiteral("F10"), 109},
        {QStringLiteral("F11"), 103},
        {QStringLiteral("F12"), 111},
        {QStringLiteral("F13"), 105},
        {QStringLiteral("F14"), 107},
        {QStringLiteral("F15"), 113},
        {QStringLiteral("F16"), 106},
        {QStringLiteral("F17"), 64},
        {QStringLiteral("F18"), 79},
        {QStringLiteral("F19"), 80},
        {QStringLiteral(u"←"), 123},
        {QStringLiteral(u"↓"), 125},
        {QStringLiteral(u"→"), 124},
        {QStringLiteral(u"↑"), 126},
        {QStringLiteral(u"⌦"), 117},
        {QStringLiteral(u"⇲"), 119},
        {QStringLiteral(u"⍗"), 121},
        {QStringLiteral(u"⇱"), 115},
        {QStringLiteral(u"⍐"), 116},
        {QStringLiteral(u"🅇"), 71},
        {QStringLiteral("Insert"), VirtualKey::insert},
        {QStringLiteral("Print"), VirtualKey::printScreen},
        {QStringLiteral("Scroll Lock"), VirtualKey::scrollLock},
        {QStringLiteral("Pause"), VirtualKey::pause},
        {QStringLiteral("Menu"), VirtualKey::contextMenu},
        {returnName, VirtualKey::keypadEnter},
        {QStringLiteral(u"␣"), VirtualKey::space},
        {QStringLiteral(u"⌫"), VirtualKey::deleteKey},
        {QStringLiteral("ESC"), VirtualKey::escape},
        {QStringLiteral(u"⇧"), VirtualKey::shift},
        {QStringLiteral(u"⌃"), VirtualKey::control},
        {QStringLiteral(u"⌥"), VirtualKey::leftOption},
    };
    return names;
}

QString readableKeys(const KeyEvent &event)
{
    QString text;
    for (const Prefix &prefix : prefixes) {
        if (!event.stroke.hasFlag(prefix.flag))
            continue;
        if (prefix.flag == KeyFlags::function && tableName(event.stroke.keyCode))
            continue;
        text += QString::fromUtf16(prefix.text);
    }
    return text + keyName(event);
}

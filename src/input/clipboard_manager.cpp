#include "input/clipboard_manager.h"

#include "input/readable_keys.h"
#include "input/shift_tracker.h"
#include "platform/focus_handback.h"
#include "platform/key_injector.h"

#include <QTextBoundaryFinder>

#include <ranges>

namespace {

// Gives the game time to read each key.
constexpr std::chrono::microseconds pauseAfterEachEvent{8000};

} // namespace

ClipboardManager::ClipboardManager(const LayoutProbe &layout, KeyInjector &injector, FocusHandback &focus,
                                   QObject *parent)
    : QObject(parent),
      m_shiftTracker(new ShiftTracker(this)),
      m_keyMap(scanKeyMap(layout)),
      m_injector(injector),
      m_focus(focus)
{
    for (const KeyName &name : ReadableKeys::pressableNames())
        m_readableKeysMap.insert(name.name, KeyStroke{name.keyCode, 0});
}

bool ClipboardManager::shiftPressed() const
{
    return m_shiftTracker->isPressed();
}

QString ClipboardManager::typeText(const QString &text, FocusTarget target)
{
    if (!prepareToType(target))
        return notTypedText;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = graphemes.toNextBoundary(); end != -1; start = end, end = graphemes.toNextBoundary()) {
        const auto strokes = m_keyMap.constFind(text.sliced(start, end - start));
        if (strokes == m_keyMap.cend())
            continue;
        // Modifiers go down before the main key and come up after it.
        for (const KeyStroke &stroke : *strokes | std::views::reverse)
            post(stroke, KeyDirection::down);
        for (const KeyStroke &stroke : *strokes)
            post(stroke, KeyDirection::up);
    }
    m_injector.endRun();
    return typedText;
}

void ClipboardManager::pressKeys(const QString &readableKeys)
{
    if (!prepareToType(FocusTarget::otherApplication))
        return;
    QList<KeyStroke> strokes;
    for (const QString &name : readableKeys.split(ReadableKeys::separator)) {
        if (const auto stroke = eventForKeyName(name))
            strokes.append(*stroke);
    }
    for (const KeyStroke &stroke : strokes)
        post(stroke, KeyDirection::down);
    for (const KeyStroke &stroke : strokes | std::views::reverse)
        post(stroke, KeyDirection::up);
    m_injector.endRun();
}

std::optional<KeyStroke> ClipboardManager::eventForKeyName(const QString &name) const
{
    if (const auto named = m_readableKeysMap.constFind(name); named != m_readableKeysMap.cend())
        return *named;
    if (const auto typed = m_keyMap.constFind(name.toLower()); typed != m_keyMap.cend())
        return typed->first();
    return std::nullopt;
}

// Keys typed while the overlay holds the focus would land in the overlay itself (a password
// in the wiki's search field), so nothing is typed unless the focus went back to the game.
bool ClipboardManager::prepareToType(FocusTarget target)
{
    m_shiftTracker->clear();
    if (!m_focus.handBack(target))
        return false;
    m_injector.beginRun();
    return true;
}

void ClipboardManager::post(const KeyStroke &stroke, KeyDirection direction)
{
    m_injector.post(stroke, direction);
    m_injector.pause(pauseAfterEachEvent);
}

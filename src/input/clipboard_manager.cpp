#include "input/clipboard_manager.h"

#include "input/click_activation.h"
#include "input/readable_keys.h"
#include "input/shift_tracker.h"
#include "platform/focus_handback.h"
#include "platform/key_injector.h"

#include <QPointer>
#include <QTextBoundaryFinder>
#include <QTimer>

#include <ranges>

namespace {

using namespace std::chrono_literals;

// Gives the game time to read each key.
constexpr std::chrono::microseconds pauseAfterEachEvent{8000};
// Wine reads a key with the level-3 state of the latest X event it has taken in, and a
// busy game takes them in once per frame: a level-3 key is a 20 fps frame (50 ms) away from
// the keys around it, with room for a frame that a loaded machine makes late.
constexpr int levelThreePauses = 10;
// A game reads a rebound key's symbols when it gets to the key: the binding stays that long.
constexpr int spareKeyPauses = 20;

// The step that a typing run takes next: a key event, or a pause after one.
struct Step {
    KeyStroke stroke;
    KeyDirection direction = KeyDirection::down;
    bool isPause = false;
};

bool usesLevelThree(const Chord &chord)
{
    return chord.size() > 1 && chord.first().hasFlag(KeyFlags::option);
}

} // namespace

struct ClipboardManager::LayoutKeys {
    KeyMap keyMap;
    KeyMap deadKeys;
    DeadKeySequences deadKeySequences;
    ComposeSequences composeSequences;
};

struct ClipboardManager::Request {
    enum class Kind { text, login, keys };

    Kind kind;
    QString input;
    Done done;
};

struct ClipboardManager::Run {
    QList<Step> steps;
    qsizetype next = 0;
    QStringList skipped;
    bool usesSpareKeys = false;
    bool capsLock = false;
};

ClipboardManager::ClipboardManager(const LayoutProbe &layout, KeyInjector &injector, FocusHandback &focus,
                                   QObject *parent)
    : QObject(parent), m_layout(layout), m_shiftTracker(new ShiftTracker(this)),
      m_clickActivation(new ClickActivation(this)), m_injector(injector), m_focus(focus)
{
    for (const KeyName &name : ReadableKeys::pressableNames())
        m_readableKeysMap.insert(name.name, KeyStroke{name.keyCode, 0});
}

ClipboardManager::~ClipboardManager() = default;

bool ClipboardManager::shiftPressed() const
{
    return m_shiftTracker->isPressed();
}

const KeyMap &ClipboardManager::keyMap()
{
    return keys(false).keyMap;
}

const ClipboardManager::LayoutKeys &ClipboardManager::keys(bool capsLock)
{
    if (m_layoutChanged && !m_run) {
        m_keys = {};
        m_layoutChanged = false;
    }
    std::unique_ptr<LayoutKeys> &keys = m_keys.at(capsLock);
    if (!keys) {
        keys = std::make_unique<LayoutKeys>();
        keys->keyMap = scanKeyMap(m_layout, capsLock);
        keys->deadKeys = scanDeadKeys(m_layout, capsLock);
        keys->deadKeySequences = scanDeadKeySequences(m_layout, keys->keyMap, keys->deadKeys);
        keys->composeSequences = scanComposeSequences(m_layout, keys->keyMap, keys->deadKeySequences);
    }
    return *keys;
}

void ClipboardManager::layoutChanged()
{
    m_layoutChanged = true;
}

void ClipboardManager::typeText(const QString &text, Done done)
{
    request({Request::Kind::text, text, std::move(done)});
}

void ClipboardManager::typeLogin(const QString &login, Done done)
{
    request({Request::Kind::login, login, std::move(done)});
}

void ClipboardManager::pressKeys(const QString &readableKeys)
{
    request({Request::Kind::keys, readableKeys, {}});
}

void ClipboardManager::request(Request request)
{
    m_shiftTracker->clear();
    m_requests.push_back(std::move(request));
    serveNext();
}

// Keys typed while the overlay holds the focus would land in the overlay itself (a password
// in the wiki's search field), so nothing is typed unless the focus went back to the game.
// One request at a time, in order: the next asks for the focus once the one before is done.
void ClipboardManager::serveNext()
{
    if (m_awaitingFocus || m_run || m_requests.empty())
        return;
    m_awaitingFocus = true;
    const FocusTarget target = m_requests.front().kind == Request::Kind::login ? FocusTarget::allowedApplication
                                                                               : FocusTarget::otherApplication;
    // A click into the overlay that asked for this is the window manager's to finish first,
    // or the game would seem to have the keys still and lose them to the overlay.
    m_clickActivation->whenSettled([this, target] {
        m_focus.handBack(target, [this, alive = QPointer(this)](bool handedBack) {
            if (alive)
                focusArrived(handedBack);
        });
    });
}

void ClipboardManager::focusArrived(bool handedBack)
{
    m_awaitingFocus = false;
    if (!handedBack) {
        const Request refused = std::move(m_requests.front());
        m_requests.pop_front();
        if (refused.done)
            refused.done(notTypedText);
        serveNext();
        return;
    }
    emit runStarting();
    const RunConditions conditions = m_injector.beginRun();
    keys(conditions.capsLock); // learnt before the run, so a layout change waits for its end
    m_run = std::make_unique<Run>();
    m_run->capsLock = conditions.capsLock;
    const Request &typing = m_requests.front();
    if (typing.kind == Request::Kind::keys)
        planKeys(typing.input);
    else
        plan(typing.input);
    continueInSlices();
}

void ClipboardManager::continueInSlices()
{
    if (!step()) {
        finishRun();
        return;
    }
    QTimer::singleShot(0, this, &ClipboardManager::continueInSlices);
}

std::optional<KeyStroke> ClipboardManager::eventForKeyName(const QString &name)
{
    if (const auto named = m_readableKeysMap.constFind(name); named != m_readableKeysMap.cend())
        return *named;
    const LayoutKeys &layoutKeys = keys(m_run && m_run->capsLock);
    if (const auto typed = layoutKeys.keyMap.constFind(name.toLower()); typed != layoutKeys.keyMap.cend())
        return typed->first();
    if (const auto dead = layoutKeys.deadKeys.constFind(name); dead != layoutKeys.deadKeys.cend())
        return dead->first();
    return std::nullopt;
}

void ClipboardManager::planKeys(const QString &readableKeys)
{
    Chord strokes;
    for (const QString &name : readableKeys.split(ReadableKeys::separator)) {
        if (const auto stroke = eventForKeyName(name))
            strokes.append(*stroke);
    }
    for (const KeyStroke &stroke : strokes)
        addEvent(stroke, KeyDirection::down);
    for (const KeyStroke &stroke : strokes | std::views::reverse)
        addEvent(stroke, KeyDirection::up);
}

void ClipboardManager::plan(const QString &text)
{
    const LayoutKeys &layoutKeys = keys(m_run->capsLock);
    // Spare keys are bound before the first key goes out.
    QList<QList<Chord>> characters;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = graphemes.toNextBoundary(); end != -1; start = end, end = graphemes.toNextBoundary()) {
        const QString character = text.sliced(start, end - start).normalized(QString::NormalizationForm_C);
        if (const auto chords = chordsFor(character, layoutKeys))
            characters.append(*chords);
        else
            m_run->skipped.append(character);
    }
    // The game reads the keymap again before the first key and before the run restores it.
    if (m_run->usesSpareKeys)
        addPauses(spareKeyPauses);
    for (const QList<Chord> &chords : characters) {
        for (const Chord &chord : chords)
            addChord(chord);
    }
    if (m_run->usesSpareKeys)
        addPauses(spareKeyPauses);
}

// The layout's own keys first, then its dead keys; past those, a key bound for the run: the
// compose key before keys of the layout, which the games' input methods (Wine's too) take
// in, else a key bound to the character itself.
std::optional<QList<Chord>> ClipboardManager::chordsFor(const QString &character, const LayoutKeys &layoutKeys)
{
    if (const auto chord = layoutKeys.keyMap.constFind(character); chord != layoutKeys.keyMap.cend())
        return QList<Chord>{*chord};
    if (const auto sequence = layoutKeys.deadKeySequences.constFind(character);
        sequence != layoutKeys.deadKeySequences.cend())
        return *sequence;
    std::optional<QList<Chord>> bound;
    if (const auto sequence = layoutKeys.composeSequences.constFind(character);
        sequence != layoutKeys.composeSequences.cend()) {
        if (const auto composeKey = m_injector.composeKey())
            bound = QList<Chord>{*composeKey} + *sequence;
    }
    if (!bound) {
        if (const auto spare = m_injector.spareKeyFor(character))
            bound = QList<Chord>{*spare};
    }
    m_run->usesSpareKeys = m_run->usesSpareKeys || bound.has_value();
    return bound;
}

// Modifiers go down before the main key and come up after it. A level-3 main key waits out
// a frame on both sides, so neither the keys before it nor those after it are read in the
// same frame as it.
void ClipboardManager::addChord(const Chord &chord)
{
    // The keys that asked for the run (a hotkey's V) get a frame of their own as well: the
    // game translates them when it gets to them, with the level-3 state of that moment.
    if (usesLevelThree(chord) && m_run->steps.isEmpty())
        addPauses(levelThreePauses);
    for (const KeyStroke &stroke : chord | std::views::reverse) {
        if (stroke == chord.first() && usesLevelThree(chord))
            addPauses(levelThreePauses);
        addEvent(stroke, KeyDirection::down);
    }
    for (const KeyStroke &stroke : chord)
        addEvent(stroke, KeyDirection::up);
    if (usesLevelThree(chord))
        addPauses(levelThreePauses);
}

void ClipboardManager::addPauses(int count)
{
    for (int index = 0; index < count; ++index)
        m_run->steps.append(Step{{}, {}, true});
}

void ClipboardManager::addEvent(const KeyStroke &stroke, KeyDirection direction)
{
    m_run->steps.append(Step{stroke, direction, false});
    addPauses(1);
}

bool ClipboardManager::step()
{
    while (m_run && m_run->next < m_run->steps.size()) {
        const Step &next = m_run->steps.at(m_run->next++);
        if (next.isPause) {
            m_injector.pause(pauseAfterEachEvent);
            return true;
        }
        m_injector.post(next.stroke, next.direction);
    }
    return false;
}

void ClipboardManager::finishRun()
{
    m_injector.endRun();
    const std::unique_ptr<Run> run = std::move(m_run);
    const Request finished = std::move(m_requests.front());
    m_requests.pop_front();
    QString result = typedText;
    if (!run->skipped.isEmpty() && finished.kind == Request::Kind::login)
        result = run->skipped.size() == 1 ? QStringLiteral("typed in app, but 1 character could not be typed")
                                          : QStringLiteral("typed in app, but %1 characters could not be typed")
                                                .arg(run->skipped.size());
    else if (!run->skipped.isEmpty())
        result = QStringLiteral("typed in app, but could not type: ") + run->skipped.join(u' ');
    if (finished.done)
        finished.done(result);
    serveNext();
}

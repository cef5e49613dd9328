#pragma once

#include "input/clipboard_manager.h"
#include "platform/focus_handback.h"
#include "platform/key_injector.h"

#include <QList>
#include <QStringList>
#include <QTest>

#include <utility>

// Records what would be sent, one entry per event: "56↓", "0↑"; pauses as "pause 8000".
// Spare keys are X key codes counted down from 255, as many as `spareKeys` allows.
class RecordingInjector : public KeyInjector {
public:
    RunConditions beginRun() override
    {
        ++runs;
        return {capsLock};
    }
    void endRun() override
    {
        ++endedRuns;
        bound.clear();
    }
    std::optional<Chord> spareKeyFor(const QString &character) override
    {
        if (!bound.contains(character) && bound.size() < spareKeys)
            bound.append(character);
        if (!bound.contains(character))
            return std::nullopt;
        return Chord{{std::uint16_t(VirtualKey::xKeyCodeBase + 255 - bound.indexOf(character)), 0}};
    }
    // The compose key, when it is free, is X key code 200.
    std::optional<Chord> composeKey() override
    {
        if (!composeKeyFree)
            return std::nullopt;
        return Chord{{std::uint16_t(VirtualKey::xKeyCodeBase + 200), 0}};
    }
    void post(const KeyStroke &stroke, KeyDirection direction) override
    {
        events.append(QString::number(stroke.keyCode) + (direction == KeyDirection::down ? u'↓' : u'↑'));
        strokes.append(stroke);
        timeline.append(events.last());
    }
    void pause(std::chrono::microseconds duration) override
    {
        timeline.append(QStringLiteral("pause %1").arg(duration.count()));
    }

    QStringList events;
    QList<KeyStroke> strokes;
    QStringList timeline; // events and pauses in order
    int runs = 0;
    int endedRuns = 0;
    bool capsLock = false;
    qsizetype spareKeys = 0;
    bool composeKeyFree = false;
    QStringList bound;
};

// The game window takes the focus back, or (with `available` false) there is none. With
// `slow`, the answers wait for answerWaiting(), as those of a window manager still switching.
class FocusDouble : public FocusHandback {
public:
    void handBack(FocusTarget target, Ready ready) override
    {
        ++calls;
        lastTarget = target;
        if (slow)
            waiting.append(std::move(ready));
        else
            ready(available);
    }
    void answerWaiting()
    {
        for (const Ready &ready : std::exchange(waiting, {}))
            ready(available);
    }

    bool available = true;
    bool slow = false;
    int calls = 0;
    FocusTarget lastTarget = FocusTarget::otherApplication;
    QList<Ready> waiting;
};

// The key events that typing `text` sends, from a manager of its own over `layout`, once it
// has answered.
inline QStringList recordedTyping(const LayoutProbe &layout, const QString &text)
{
    RecordingInjector injector;
    FocusDouble focus;
    ClipboardManager manager(layout, injector, focus);
    bool answered = false;
    manager.typeText(text, [&answered](const QString &) { answered = true; });
    if (!QTest::qWaitFor([&answered] { return answered; }, 10000))
        return {QStringLiteral("no answer")};
    return injector.events;
}

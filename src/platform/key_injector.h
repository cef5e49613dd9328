#pragma once

#include "platform/key_stroke.h"

#include <chrono>
#include <optional>

enum class KeyDirection { down, up };

// What the keyboard is like when a typing run starts.
struct RunConditions {
    bool capsLock = false; // stays on: the keys are chosen to type through it
};

// Sends key events to the window that has the keyboard focus, as if typed on the keyboard.
class KeyInjector {
public:
    virtual ~KeyInjector() = default;

    // Around the events of one typing run: the modifiers the user holds are let go, so the
    // sent keys type what the key map says, and the keyboard is restored afterwards.
    virtual RunConditions beginRun() = 0;
    virtual void endRun() = 0;

    virtual void post(const KeyStroke &stroke, KeyDirection direction) = 0;
    virtual void pause(std::chrono::microseconds duration) = 0;

    // A key of its own, bound until endRun to type `character` whatever Shift and Caps Lock
    // do; nothing when no key is free or no key symbol types the character. Every call of a
    // run must come before its first post: the games read a binding when they get to it.
    virtual std::optional<Chord> spareKeyFor(const QString &character) = 0;
    // A key of its own, bound until endRun to the compose key (Multi_key), under the same
    // terms. Wine knows no key that types a symbol its layout tables lack, and drops its
    // character, but takes in what the compose key composes.
    virtual std::optional<Chord> composeKey() = 0;
};

#pragma once

#include "platform/key_stroke.h"

#include <chrono>

enum class KeyDirection { down, up };

// Sends key events to the window that has the keyboard focus, as if typed on the keyboard.
class KeyInjector {
public:
    virtual ~KeyInjector() = default;

    // Around the events of one typing run: the keyboard is brought into a state in which the
    // sent keys type what the key map says, and restored afterwards.
    virtual void beginRun() = 0;
    virtual void endRun() = 0;

    virtual void post(const KeyStroke &stroke, KeyDirection direction) = 0;
    virtual void pause(std::chrono::microseconds duration) = 0;
};

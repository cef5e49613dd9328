#pragma once

#include <functional>

// Before keys are typed, the keyboard focus goes back to the window the user was working in
// (the game) while the overlay stays on screen.
// Which window may take the keys: any other application's (a chat link, an emote), or
// only an allowed application's (a stored login must never land in a browser or a chat).
enum class FocusTarget { otherApplication, allowedApplication };

class FocusHandback {
public:
    using Ready = std::function<void(bool handedBack)>;

    virtual ~FocusHandback() = default;

    // Calls `ready` with true once a window that `target` accepts has the focus (at once when
    // one has it already), with false when there is none to give it to or it never came, so
    // nothing may be typed. The window manager may take its time: `ready` then comes from
    // the event loop, and requests made meanwhile are answered after it, in order.
    virtual void handBack(FocusTarget target, Ready ready) = 0;
};

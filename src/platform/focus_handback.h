#pragma once

// Before keys are typed, the keyboard focus goes back to the window the user was working in
// (the game) while the overlay stays on screen.
// Which window may take the keys: any other application's (a chat link, an emote), or
// only an allowed application's (a stored login must never land in a browser or a chat).
enum class FocusTarget { otherApplication, allowedApplication };

class FocusHandback {
public:
    virtual ~FocusHandback() = default;

    // True once a window that `target` accepts has the focus; false when there is none to
    // give it to, so nothing may be typed.
    virtual bool handBack(FocusTarget target) = 0;
};

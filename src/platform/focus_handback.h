#pragma once

// Before keys are typed, the keyboard focus goes back to the window the user was working in
// (the game) while the overlay stays on screen.
class FocusHandback {
public:
    virtual ~FocusHandback() = default;

    // True once a window of another application has the focus; false when there is none to
    // give it to, so nothing may be typed.
    virtual bool handBack() = 0;
};

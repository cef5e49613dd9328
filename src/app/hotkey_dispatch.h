#pragma once

#include "platform/key_stroke.h"

#include <chrono>

class ClipboardManager;
class Preferences;

// What the hotkeys need of the overlay: its toggle state, the window refresh that follows
// it, and whether the application in front is one the overlay belongs to.
class Overlay {
public:
    virtual ~Overlay() = default;
    virtual bool isVisible() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual void updateWindows() = 0;
    virtual bool isAllowed() const = 0;
};

// The reaction to every key release, in the game and in the overlay: Escape closes the
// overlay, Control+V may type the clipboard into a game that cannot paste, the recorded
// combinations toggle the overlay; opening and closing press the game's action-camera key.
class HotkeyDispatch {
public:
    // Lets the player let go of the paste chord before its text is typed.
    static constexpr std::chrono::milliseconds defaultPasteDelay{600};

    HotkeyDispatch(Preferences &preferences, ClipboardManager &clipboardManager, Overlay &overlay,
                   std::chrono::milliseconds pasteDelay = defaultPasteDelay);

    void handleKeyUp(const KeyEvent &event);
    void toggleActionCam();

private:
    bool isPasteChord(const KeyEvent &event) const;
    bool matchesToggle(const KeyEvent &event) const;

    Preferences &m_preferences;
    ClipboardManager &m_clipboardManager;
    Overlay &m_overlay;
    std::chrono::milliseconds m_pasteDelay;
};

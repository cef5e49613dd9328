#include "app/hotkey_dispatch.h"

#include "app/preferences.h"
#include "input/clipboard_manager.h"
#include "input/readable_keys.h"
#include "platform/clipboard_text.h"

#include <QTimer>

namespace {

const QString capsLockPrefix = QStringLiteral(u"⇪ + ");

} // namespace

HotkeyDispatch::HotkeyDispatch(Preferences &preferences, ClipboardManager &clipboardManager, Overlay &overlay,
                               std::chrono::milliseconds pasteDelay)
    : m_preferences(preferences), m_clipboardManager(clipboardManager), m_overlay(overlay), m_pasteDelay(pasteDelay)
{
}

void HotkeyDispatch::handleKeyUp(const KeyEvent &event)
{
    if (event.stroke.keyCode == VirtualKey::escape) {
        const bool wasVisible = m_overlay.isVisible();
        m_overlay.setVisible(false);
        m_overlay.updateWindows();
        if (wasVisible)
            toggleActionCam();
        return;
    }
    if (isPasteChord(event) && m_preferences.value(Settings::pasteClipboard)) {
        // From the event loop, which keeps drawing and reading the keyboard meanwhile.
        QTimer::singleShot(m_pasteDelay, &m_clipboardManager,
                           [&clipboardManager = m_clipboardManager] { clipboardManager.typeText(clipboardTextNow()); });
        return;
    }
    if (matchesToggle(event)) {
        m_overlay.setVisible(!m_overlay.isVisible());
        m_overlay.updateWindows();
        toggleActionCam();
    }
}

void HotkeyDispatch::toggleActionCam()
{
    const QString combination = m_preferences.string(Settings::actionCamToggleEvent.key).trimmed();
    if (!combination.isEmpty())
        m_clipboardManager.pressKeys(combination);
}

// This platform pastes with Control+V.
bool HotkeyDispatch::isPasteChord(const KeyEvent &event) const
{
    return event.stroke.keyCode == VirtualKey::v && event.stroke.hasFlag(KeyFlags::control)
        && !m_overlay.isVisible() && m_overlay.isAllowed();
}

// Caps Lock is a lock, not a key of the combination: on or off, and whether it was on when the
// combination was recorded, the same keys match.
bool HotkeyDispatch::matchesToggle(const KeyEvent &event) const
{
    KeyEvent withoutLock = event;
    withoutLock.stroke.flags &= ~KeyFlags::capsLock;
    const QString readable = readableKeys(withoutLock);
    const auto matches = [&readable](QString stored) {
        return !stored.isEmpty() && stored.remove(capsLockPrefix) == readable;
    };
    return matches(m_preferences.string(Settings::windowToggleEvent.key))
        || matches(m_preferences.string(Settings::windowToggleSecondaryEvent.key));
}

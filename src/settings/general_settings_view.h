#pragma once

#include <QList>
#include <QWidget>

class BoundToggle;
class HotkeyButton;
class LayoutProbe;
class Preferences;

// The "General" page of the settings: pasting, the two hotkey rows, the chat-command strip
// and the chat-link Enter keys. Every control writes its setting the moment it changes.
class GeneralSettingsView : public QWidget {
    Q_OBJECT
public:
    GeneralSettingsView(Preferences &preferences, const LayoutProbe &layout, QWidget *parent = nullptr);

    BoundToggle *pasteClipboardToggle() const { return m_pasteClipboard; }
    BoundToggle *enableEmojiCommandsToggle() const { return m_enableEmojiCommands; }
    BoundToggle *enableChatLinkReturnKeyToggle() const { return m_enableChatLinkReturnKey; }
    HotkeyButton *windowToggleRow() const { return m_windowToggle; }
    HotkeyButton *actionCamToggleRow() const { return m_actionCamToggle; }

private:
    BoundToggle *m_pasteClipboard;
    HotkeyButton *m_windowToggle;
    HotkeyButton *m_actionCamToggle;
    BoundToggle *m_enableEmojiCommands;
    BoundToggle *m_enableChatLinkReturnKey;
};

#pragma once

#include <QWidget>

class ClipboardManager;
class Preferences;
class QHBoxLayout;
class QAbstractButton;

// The strip of emote buttons that floats over the game: a toggle unfolds the commands,
// most recently used first; a press folds the strip and types the command into the chat.
// Shown only while "general.enableEmojiCommands" is on.
class EmojiCommands : public QWidget {
    Q_OBJECT
public:
    EmojiCommands(ClipboardManager &clipboardManager, Preferences &preferences, QWidget *parent = nullptr);

    bool isOpen() const { return m_isOpen; }
    void setOpen(bool open);
    QAbstractButton *toggleButton() const;
    QList<QAbstractButton *> commandButtons() const; // in the order shown

signals:
    void contentSizeChanged();

private:
    void rebuild();

    ClipboardManager &m_clipboardManager;
    Preferences &m_preferences;
    QHBoxLayout *m_layout;
    bool m_isOpen = false;
};

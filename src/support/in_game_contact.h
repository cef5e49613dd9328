#pragma once

#include <QWidget>

class ClipboardManager;
class MsgButton;

// The "In Game" sub-tab: the maker's account name as a button. A click copies it, a
// Shift-click types it into the game; "Copied to clipboard" either way.
class InGameContact : public QWidget {
    Q_OBJECT
public:
    InGameContact(ClipboardManager &clipboardManager, const QString &account, QWidget *parent = nullptr);

    MsgButton *accountButton() const { return m_accountButton; }

private:
    MsgButton *m_accountButton;
};

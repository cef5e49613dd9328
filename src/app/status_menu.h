#pragma once

#include <QMenu>

class AccountsCredentials;
class ClipboardManager;
class QAction;

// The application's menu: allow the overlay on the application in front, type a stored
// login into the game, quit. Built once; logins added later appear after a restart. Logins
// are listed once read; those that could not be read are read again each time the menu opens.
class StatusMenu : public QMenu {
    Q_OBJECT
public:
    static inline const QString noAccountsText = QStringLiteral("No accounts found, add new in settings");
    static inline const QString readingText = QStringLiteral("Reading the stored logins...");
    static inline const QString unreadableText = QStringLiteral("The stored logins could not be read (%1)");

    StatusMenu(QAction &addAppMenuItem, AccountsCredentials &credentials, ClipboardManager &clipboardManager,
               QWidget *parent = nullptr);

    QMenu *fillCredentialsMenu() const { return m_fillCredentials; }
    // Types the login: user name, Tab, the password stored for it now.
    void fillCredentials(const QString &userName);

signals:
    void quitRequested();

private:
    void listAccounts();

    AccountsCredentials &m_credentials;
    ClipboardManager &m_clipboardManager;
    QMenu *m_fillCredentials;
};

#include "app/status_menu.h"

#include "accounts/accounts_credentials.h"
#include "input/clipboard_manager.h"

#include <QTextStream>

StatusMenu::StatusMenu(QAction &addAppMenuItem, AccountsCredentials &credentials, ClipboardManager &clipboardManager,
                       QWidget *parent)
    : QMenu(QStringLiteral("Kettlewick"), parent),
      m_credentials(credentials),
      m_clipboardManager(clipboardManager),
      m_fillCredentials(new QMenu(QStringLiteral("Fill credentials"), this))
{
    addAction(&addAppMenuItem);
    addMenu(m_fillCredentials);
    listAccounts();
    addSeparator();
    addAction(QStringLiteral("Quit"), this, &StatusMenu::quitRequested);
    // A keyring unlocked since the start gives its logins once the menu opens again and
    // they are read (here, or already by the accounts page).
    connect(this, &QMenu::aboutToShow, &m_credentials, &AccountsCredentials::retryRead);
    connect(&m_credentials, &AccountsCredentials::readFinished, this, &StatusMenu::listAccounts);
}

void StatusMenu::listAccounts()
{
    m_fillCredentials->clear();
    // Logins that are not read (yet) are not "no logins".
    if (m_credentials.reading()) {
        m_fillCredentials->addAction(readingText)->setEnabled(false);
    } else if (!m_credentials.readable()) {
        m_fillCredentials->addAction(unreadableText.arg(m_credentials.readError()))->setEnabled(false);
    } else if (m_credentials.accounts.isEmpty()) {
        m_fillCredentials->addAction(noAccountsText)->setEnabled(false);
    } else {
        for (const QString &userName : m_credentials.accounts.keys())
            m_fillCredentials->addAction(userName, this, [this, userName] { fillCredentials(userName); });
    }
}

void StatusMenu::fillCredentials(const QString &userName)
{
    const QString login = userName + u'\t' + m_credentials.accounts.value(userName);
    // A login goes only to the game: never into whatever other window is in front.
    m_clipboardManager.typeLogin(login, [](const QString &result) {
        if (result != ClipboardManager::typedText)
            QTextStream(stdout) << "Fill credentials: " << result << Qt::endl;
    });
}

#pragma once

#include "accounts/accounts_credentials.h"

#include <QMap>
#include <QWidget>

#include <functional>
#include <optional>

class ClipboardManager;
class GW2Button;
class GW2TextField;
class QLabel;
class QVBoxLayout;

// The "Accounts" page of the settings: the stored game logins, one row each with "Fill
// credentials" and "Delete", and a form that adds one. Passwords are never shown; a fill
// types the user name, a tab and the password into the game's window, and nowhere else.
class AccountsView : public QWidget {
    Q_OBJECT
public:
    AccountsView(AccountsCredentials &credentials, ClipboardManager &clipboardManager, QWidget *parent = nullptr);

    // The user names of the rows, top to bottom.
    QStringList listedNames() const;
    GW2Button *fillButton(const QString &name) const;
    GW2Button *deleteButton(const QString &name) const;
    GW2TextField *usernameField() const { return m_username; }
    GW2TextField *passwordField() const { return m_password; }
    GW2Button *addButton() const { return m_add; }
    // The red line of a save or fill that did not happen; hidden otherwise.
    QLabel *failureLine() const { return m_failure; }
    // The line of a change still being saved; hidden otherwise.
    QLabel *savingLine() const { return m_saving; }

    void fill(const QString &name);
    void remove(const QString &name);
    void add();

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Row {
        QString name;
        GW2Button *fill;
        GW2Button *remove;
    };

    // A change made to the store's logins: what the page says while it is saved and if
    // it fails, and what takes it back out of them then.
    struct Change {
        QString saving;
        QString failure;
        std::function<void()> undo;
    };

    QWidget *buildRow(const QString &name);
    void save(Change change);
    void saved(AccountsCredentials::WriteOutcome outcome);
    void showAccounts();
    void showFailure(const QString &text);
    bool refusedNow(); // shows the refusal while the stored logins are unread or being written
    const Row *row(const QString &name) const;

    AccountsCredentials &m_credentials;
    ClipboardManager &m_clipboardManager;
    QMap<QString, QString> m_accounts; // the copy shown, refreshed after each change made here
    QVBoxLayout *m_list;
    QList<Row> m_rows;
    GW2TextField *m_username;
    GW2TextField *m_password;
    GW2Button *m_add;
    QLabel *m_saving;
    QLabel *m_failure;
    std::optional<Change> m_change; // the one being saved
};

#pragma once

#include <QMap>
#include <QString>

class SecureStore;

// The stored game logins (user name to password), kept together as one compact JSON
// object in one secret-service item. Loaded once at construction; callers change
// `accounts` and then `write` it back whole.
class AccountsCredentials {
public:
    explicit AccountsCredentials(SecureStore &secureStore);

    QMap<QString, QString> accounts;
    const QString keychainId = QStringLiteral("morrowfen.Kettlewick.accounts");

    // False when the item could not be stored; the secret service keeps its old content then.
    bool write();

private:
    void load();

    SecureStore &m_secureStore;
};

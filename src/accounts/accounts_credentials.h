#pragma once

#include <QMap>
#include <QString>

class SecureStore;

// The logins of the item's JSON text: an object of strings gives them; any other JSON gives
// none; text that is no JSON at all gives none and the parser's `error`.
struct StoredLogins {
    QMap<QString, QString> accounts;
    QString error;
};
StoredLogins decodeStoredLogins(const QByteArray &json);
// The compact JSON object of the logins, as the item holds it.
QByteArray encodeStoredLogins(const QMap<QString, QString> &accounts);

// The stored game logins (user name to password), kept together as one compact JSON
// object in one secret-service item. Loaded at construction; callers change `accounts`
// and then `write` it back whole. While the item could not be read (the secret service
// refused, is locked or is missing) nothing is written, so no write replaces logins it
// never saw.
class AccountsCredentials {
public:
    explicit AccountsCredentials(SecureStore &secureStore);

    QMap<QString, QString> accounts;
    const QString keychainId = QStringLiteral("morrowfen.Kettlewick.accounts");

    bool readable() const { return m_readError.isEmpty(); }
    QString readError() const { return m_readError; } // why the last read failed; empty after a good one
    // Reads the item again after a failed read; true once it has been read.
    bool retryRead();

    // False when the item could not be stored, or was never read; the secret service keeps
    // its old content then.
    bool write();

private:
    void load();

    SecureStore &m_secureStore;
    QString m_readError;
};

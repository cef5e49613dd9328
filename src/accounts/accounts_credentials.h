#pragma once

#include <QMap>
#include <QObject>
#include <QString>

class SecureStore;
struct SecureResult;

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
// object in one secret-service item. The read starts at construction and never waits:
// `readFinished` tells when it is over. Callers change `accounts` and then `write` it back
// whole; that never waits either: `writeFinished` tells how it ended. While the item is being
// read or could not be read (the secret service refused, is locked, is missing or did not
// answer) nothing is written, so no write replaces logins it never saw; while one write is
// under way no other starts.
class AccountsCredentials : public QObject {
    Q_OBJECT
public:
    // Unknown: the secret service did not answer in time. It may still store the change, so
    // the item is read again (`readFinished` follows) before anything else is written.
    enum class WriteOutcome { Saved, Failed, Unknown };
    Q_ENUM(WriteOutcome)

    explicit AccountsCredentials(SecureStore &secureStore, QObject *parent = nullptr);

    QMap<QString, QString> accounts;
    const QString keychainId = QStringLiteral("morrowfen.Kettlewick.accounts");

    bool reading() const { return m_reading; }
    bool writing() const { return m_writing; }
    bool readable() const { return !m_reading && m_readError.isEmpty(); }
    QString readError() const { return m_readError; } // why the last read failed; empty after a good one
    // Reads the item again after a failed read; `readFinished` follows.
    void retryRead();

    // Starts storing `accounts`; `writeFinished` follows. False, with nothing written and no
    // signal, while the item is unread or another write is under way. A write that fails
    // leaves the secret service with its old content.
    bool write();

signals:
    void readFinished();
    void writeFinished(AccountsCredentials::WriteOutcome outcome);

private:
    void load();
    void loaded(const SecureResult &stored);
    void written(const SecureResult &result);

    SecureStore &m_secureStore;
    bool m_reading = false;
    bool m_writing = false;
    QString m_readError;
};

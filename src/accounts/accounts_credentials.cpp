#include "accounts/accounts_credentials.h"

#include "platform/secure_store.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

StoredLogins decodeStoredLogins(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // QJsonDocument takes only objects and arrays; a bare value such as 42 is still JSON.
    const bool otherJsonValue = QJsonDocument::fromJson("[" + json + "]").isArray();
    if (error.error != QJsonParseError::NoError && !otherJsonValue)
        return {{}, error.errorString()};
    // Any other shape than an object of strings is ignored, silently.
    if (!document.isObject())
        return {};
    QMap<QString, QString> logins;
    const QJsonObject object = document.object();
    for (auto member = object.begin(); member != object.end(); ++member) {
        if (!member.value().isString())
            return {};
        logins.insert(member.key(), member.value().toString());
    }
    return {logins, {}};
}

QByteArray encodeStoredLogins(const QMap<QString, QString> &accounts)
{
    QJsonObject object;
    for (auto entry = accounts.cbegin(); entry != accounts.cend(); ++entry)
        object.insert(entry.key(), entry.value());
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

AccountsCredentials::AccountsCredentials(SecureStore &secureStore, QObject *parent)
    : QObject(parent), m_secureStore(secureStore)
{
    load();
}

void AccountsCredentials::load()
{
    m_reading = true;
    m_secureStore.readLater(keychainId, this, [this](const SecureResult &stored) { loaded(stored); });
}

void AccountsCredentials::loaded(const SecureResult &stored)
{
    m_reading = false;
    m_readError.clear();
    if (stored.status == SecureResult::Failed || stored.status == SecureResult::NoAnswer) {
        m_readError = stored.error.isEmpty() ? QStringLiteral("the secret service did not answer") : stored.error;
        QTextStream(stdout) << "error reading credentials: " << m_readError << Qt::endl;
    } else if (stored.ok()) {
        const StoredLogins logins = decodeStoredLogins(stored.text.toUtf8());
        if (!logins.error.isEmpty())
            QTextStream(stdout) << "error reading credentials: " << logins.error << Qt::endl;
        accounts = logins.accounts;
    } else {
        accounts.clear(); // also a change a write never stored, when it got no answer
    }
    emit readFinished();
}

void AccountsCredentials::retryRead()
{
    if (!m_reading && !readable())
        load();
}

bool AccountsCredentials::write()
{
    if (!readable() || m_writing) {
        QTextStream(stdout) << "error writing credentials: "
                            << (m_writing ? "another write is under way" : "the stored logins were not read") << Qt::endl;
        return false;
    }
    m_writing = true;
    m_secureStore.writeLater(keychainId, QString::fromUtf8(encodeStoredLogins(accounts)), this,
                             [this](const SecureResult &result) { written(result); });
    return true;
}

void AccountsCredentials::written(const SecureResult &result)
{
    m_writing = false;
    if (!result.ok())
        QTextStream(stdout) << "error writing credentials: " << result.error << Qt::endl;
    if (result.status == SecureResult::NoAnswer) {
        load(); // before the signal, so that its receivers see the read under way
        emit writeFinished(WriteOutcome::Unknown);
        return;
    }
    emit writeFinished(result.ok() ? WriteOutcome::Saved : WriteOutcome::Failed);
}

#include "app/preferences.h"

#include "platform/secure_store.h"
#include "platform/settings_store.h"

#include <QTextStream>

Preferences::Preferences(SettingsStore &store, SecureStore &secureStore, QObject *parent)
    : QObject(parent), m_store(store), m_secureStore(secureStore)
{
}

void Preferences::migrateAndLoadSecrets()
{
    const QString key = QString::fromLatin1(Settings::apiKey.key);
    const QString legacy = m_store.string(key).value_or(QString());
    if (!legacy.isEmpty()) {
        // Only drop the clear-text copy once the secure copy exists, or the key would be lost.
        if (m_secureStore.write(key, legacy).ok())
            m_store.remove(key);
        else
            QTextStream(stdout) << "could not move the API key to the secret service" << Qt::endl;
    }

    const SecureResult stored = m_secureStore.read(key);
    // A secret service that fails to answer reads as no key.
    m_apiKey = stored.ok() ? stored.text : QString();
}

bool Preferences::isSecret(const QString &key) const
{
    return key == QLatin1String(Settings::apiKey.key);
}

QString Preferences::string(const QString &key, const QString &defaultValue) const
{
    if (isSecret(key))
        return m_apiKey;
    return m_store.string(key).value_or(defaultValue);
}

bool Preferences::boolean(const QString &key, bool defaultValue) const
{
    return m_store.boolean(key).value_or(defaultValue);
}

double Preferences::number(const QString &key, double defaultValue) const
{
    return m_store.number(key).value_or(defaultValue);
}

QStringList Preferences::strings(const QString &key, const QStringList &defaultValue) const
{
    return m_store.strings(key).value_or(defaultValue);
}

QByteArray Preferences::data(const QString &key, const QByteArray &defaultValue) const
{
    return m_store.data(key).value_or(defaultValue);
}

bool Preferences::announce(const QString &key, bool stored)
{
    if (stored)
        emit changed(key);
    return stored;
}

bool Preferences::writeApiKey(const QString &value)
{
    const QString key = QString::fromLatin1(Settings::apiKey.key);
    const SecureResult result = value.isEmpty() ? m_secureStore.remove(key)
                                                : m_secureStore.write(key, value);
    m_lastSecureError = result.ok() ? QString() : result.error;
    if (result.ok())
        m_apiKey = value;
    return result.ok();
}

bool Preferences::setString(const QString &key, const QString &value)
{
    return announce(key, isSecret(key) ? writeApiKey(value) : m_store.setString(key, value));
}

bool Preferences::setBoolean(const QString &key, bool value)
{
    return announce(key, m_store.setBoolean(key, value));
}

bool Preferences::setNumber(const QString &key, double value)
{
    return announce(key, m_store.setNumber(key, value));
}

bool Preferences::setStrings(const QString &key, const QStringList &value)
{
    return announce(key, m_store.setStrings(key, value));
}

bool Preferences::setData(const QString &key, const QByteArray &value)
{
    return announce(key, m_store.setData(key, value));
}

bool Preferences::remove(const QString &key)
{
    return announce(key, isSecret(key) ? writeApiKey({}) : m_store.remove(key));
}

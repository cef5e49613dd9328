#include "app/preferences.h"

#include "platform/secure_store.h"
#include "platform/settings_store.h"

#include <QTextStream>

template<typename T>
T Preferences::held(const QString &key, const T &defaultValue) const
{
    // A value stored with another type reads as absent.
    const QVariant value = m_values.value(key);
    return value.metaType() == QMetaType::fromType<T>() ? value.value<T>() : defaultValue;
}

Preferences::Preferences(SettingsStore &store, SecureStore &secureStore, QObject *parent)
    : QObject(parent), m_store(store), m_secureStore(secureStore), m_values(store.values())
{
}

void Preferences::migrateAndLoadSecrets()
{
    const QString key = QString::fromLatin1(Settings::apiKey.key);
    const QString legacy = held(key, QString());
    if (!legacy.isEmpty()) {
        // Only drop the clear-text copy once the secure copy exists, or the key would be lost.
        // This happens once per installation, so it may wait for the service.
        if (m_secureStore.write(key, legacy).ok())
            removeStored(key);
        else
            QTextStream(stdout) << "could not move the API key to the secret service" << Qt::endl;
    }

    m_loadingSecrets = true;
    m_secureStore.readLater(key, this, [this](const SecureResult &stored) {
        // A secret service that fails to answer reads as no key.
        m_apiKey = stored.ok() ? stored.text : QString();
        m_loadingSecrets = false;
        emit changed(QString::fromLatin1(Settings::apiKey.key));
        emit secretsLoaded();
    });
}

bool Preferences::isSecret(const QString &key) const
{
    return key == QLatin1String(Settings::apiKey.key);
}

QString Preferences::string(const QString &key, const QString &defaultValue) const
{
    if (isSecret(key))
        return m_apiKey;
    return held(key, defaultValue);
}

bool Preferences::boolean(const QString &key, bool defaultValue) const
{
    return held(key, defaultValue);
}

double Preferences::number(const QString &key, double defaultValue) const
{
    return held(key, defaultValue);
}

QStringList Preferences::strings(const QString &key, const QStringList &defaultValue) const
{
    return held(key, defaultValue);
}

QByteArray Preferences::data(const QString &key, const QByteArray &defaultValue) const
{
    return held(key, defaultValue);
}

bool Preferences::announce(const QString &key, bool stored)
{
    if (stored)
        emit changed(key);
    return stored;
}

bool Preferences::keep(const QString &key, QVariant value, bool stored)
{
    if (stored)
        m_values.insert(key, std::move(value));
    return announce(key, stored);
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
    if (isSecret(key))
        return announce(key, writeApiKey(value));
    return keep(key, value, m_store.setString(key, value));
}

bool Preferences::setBoolean(const QString &key, bool value)
{
    return keep(key, value, m_store.setBoolean(key, value));
}

bool Preferences::setNumber(const QString &key, double value)
{
    return keep(key, value, m_store.setNumber(key, value));
}

bool Preferences::setStrings(const QString &key, const QStringList &value)
{
    return keep(key, value, m_store.setStrings(key, value));
}

bool Preferences::setData(const QString &key, const QByteArray &value)
{
    return keep(key, value, m_store.setData(key, value));
}

bool Preferences::remove(const QString &key)
{
    return announce(key, isSecret(key) ? writeApiKey({}) : removeStored(key));
}

bool Preferences::removeStored(const QString &key)
{
    const bool removed = m_store.remove(key);
    if (removed)
        m_values.remove(key);
    return removed;
}

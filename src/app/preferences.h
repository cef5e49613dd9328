#pragma once

#include "app/preference_keys.h"

#include <QHash>
#include <QObject>
#include <QVariant>
#include <QString>


class SecureStore;
class SettingsStore;

// The application's settings: typed reads with the caller's default, typed writes that
// are committed at once, and a change notification per key for the views bound to it.
// Every value is read from the store once, when the preferences are made, and held in
// memory: reads never go to the file, writes go through to it and are committed before
// the held copy changes.
// "api.key" is the one secret: it lives in the secure store, is read from there once
// and held in memory, and is written through; it never reaches the settings file.
class Preferences : public QObject {
    Q_OBJECT
public:
    Preferences(SettingsStore &store, SecureStore &secureStore, QObject *parent = nullptr);

    // Moves an API key that an earlier version left in the settings file into the secure
    // store, then loads the key without waiting for the secret service; `secretsLoaded` tells
    // when the key is in (or known to be absent). Run once at start-up, before anything reads the key.
    void migrateAndLoadSecrets();

    QString string(const QString &key, const QString &defaultValue = {}) const;
    bool boolean(const QString &key, bool defaultValue) const;
    double number(const QString &key, double defaultValue) const;
    QStringList strings(const QString &key, const QStringList &defaultValue = {}) const;
    QByteArray data(const QString &key, const QByteArray &defaultValue = {}) const;

    // Each returns false when the value could not be stored; nothing is announced then.
    bool setString(const QString &key, const QString &value);
    bool setBoolean(const QString &key, bool value);
    bool setNumber(const QString &key, double value);
    bool setStrings(const QString &key, const QStringList &value);
    bool setData(const QString &key, const QByteArray &value);
    bool remove(const QString &key);

    QString value(const Setting<QString> &setting) const { return string(setting.key, setting.defaultValue); }
    bool value(const Setting<bool> &setting) const { return boolean(setting.key, setting.defaultValue); }
    double value(const Setting<double> &setting) const { return number(setting.key, setting.defaultValue); }
    QStringList value(const Setting<QStringList> &setting) const { return strings(setting.key, setting.defaultValue); }

    QString apiKey() const { return m_apiKey; }
    // While the secure store's answer is on its way the key reads as empty without being
    // missing; `secretsLoaded` tells when it is in, as does `changed`.
    bool isLoadingSecrets() const { return m_loadingSecrets; }
    bool isApiKeyMissing() const { return !m_loadingSecrets && m_apiKey.isEmpty(); }
    // The description of the last failed secure write, for the view that asked for it.
    QString lastSecureError() const { return m_lastSecureError; }

    SettingsStore &store() { return m_store; }

signals:
    void changed(const QString &key);
    void secretsLoaded();

private:
    bool isSecret(const QString &key) const;
    bool writeApiKey(const QString &value);
    bool announce(const QString &key, bool stored);
    // Holds `value` once the store has committed it.
    bool keep(const QString &key, QVariant value, bool stored);
    bool removeStored(const QString &key);
    template<typename T>
    T held(const QString &key, const T &defaultValue) const;

    SettingsStore &m_store;
    SecureStore &m_secureStore;
    QHash<QString, QVariant> m_values; // the store's values, each as the type it was stored with
    QString m_apiKey;
    bool m_loadingSecrets = false;
    QString m_lastSecureError;
};

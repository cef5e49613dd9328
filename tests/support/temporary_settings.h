#pragma once

#include "app/preferences.h"
#include "platform/secure_store.h"
#include "platform/settings_store.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>

// Preferences over a fresh SQLite file in a temporary folder and a secure-store service
// of its own, so tests never meet each other's values or a user's.
class TemporarySettings {
public:
    TemporarySettings();

    QString filePath() const { return m_directory.filePath(QStringLiteral("settings.sqlite3")); }
    SettingsStore &store() { return *m_store; }
    SecureStore &secureStore() { return m_secureStore; }
    Preferences &preferences() { return *m_preferences; }

    // Closes and reopens the store on the same file, as a restart would.
    void reopen();
    // Closes the store, lets `change` do what it will to the file, then reopens it.
    void reopenAfter(const std::function<void(const QString &filePath)> &change);
    // Runs the start-up migration and waits for the secret service's answer.
    void loadSecrets();

private:
    QTemporaryDir m_directory;
    SecureStore m_secureStore;
    std::unique_ptr<SettingsStore> m_store;
    std::unique_ptr<Preferences> m_preferences;
};

#pragma once

#include "platform/secure_store.h"
#include "platform/settings_store.h"
#include "support/loopback_http_server.h"

#include <QMap>
#include <QTemporaryDir>

#include <memory>

// What the application finds when it starts: a settings folder of its own, the session's
// secret service (cleared before and after) and the servers it was built to reach, on the
// loopback port, answering from the fixtures.
class EndToEndStage {
public:
    EndToEndStage();
    ~EndToEndStage();

    QString configHome() const { return m_configHome.path(); }
    // The application's settings file, opened alongside it as another process would.
    SettingsStore &settings();
    // Puts `bytes` where the settings file is, as a disk fault would leave it. The stage's
    // own connection closes first; the next `settings()` opens what is there by then.
    void replaceSettingsFile(const QByteArray &bytes);
    LoopbackHttpServer &server() { return m_server; }

    // Each is false when the secret service did not take it.
    bool storeApiKey(const QString &key);
    bool storeLogins(const QMap<QString, QString> &logins);

    // Keeps a picture of the whole screen under the build's screens folder, as <name>.png.
    void saveScreen(const QString &name) const;

private:
    void clearSecrets();
    QByteArray fixture(const QString &name) const;

    QTemporaryDir m_configHome;
    SecureStore m_secureStore;
    LoopbackHttpServer m_server;
    std::unique_ptr<SettingsStore> m_settings;
};

#include "e2e/end_to_end_stage.h"

#include "accounts/accounts_credentials.h"
#include "e2e/x_windows.h"
#include "support/credentials_read.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

namespace {
const QString apiKeyItem = QStringLiteral("api.key");
constexpr int screenSettleMilliseconds = 1500;
} // namespace

EndToEndStage::EndToEndStage() : m_server(KETTLEWICK_E2E_PORT)
{
    clearSecrets();
    // The scenes share the display: a key an earlier one left down would repeat into this one's game.
    if (const QList<int> leftDown = XWindows().releasePressedKeys(); !leftDown.isEmpty())
        qWarning() << "keys an earlier scene left down, let go of now:" << leftDown;
    m_server.serveJson("/v2/account/achievements", fixture(QStringLiteral("account_achievements.json")));
    m_server.serveJson("/events.json", fixture(QStringLiteral("events.json")));
    m_server.serveJson("/categories/beasts.json", fixture(QStringLiteral("beasts.json")));
    m_server.serve("/wiki/Game_updates", {200, fixture(QStringLiteral("game_updates.html")), "text/html", false, 0});
}

EndToEndStage::~EndToEndStage()
{
    clearSecrets();
}

SettingsStore &EndToEndStage::settings()
{
    if (!m_settings)
        m_settings = std::make_unique<SettingsStore>(configHome() + QStringLiteral("/kettlewick/settings.sqlite3"));
    return *m_settings;
}

void EndToEndStage::replaceSettingsFile(const QByteArray &bytes)
{
    const QString path = settings().filePath();
    m_settings.reset();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

bool EndToEndStage::storeApiKey(const QString &key)
{
    return m_secureStore.write(apiKeyItem, key).ok();
}

bool EndToEndStage::storeLogins(const QMap<QString, QString> &logins)
{
    AccountsCredentials credentials(m_secureStore);
    if (!waitForRead(credentials))
        return false;
    credentials.accounts = logins;
    return writeAndWait(credentials);
}

void EndToEndStage::saveScreen(const QString &name) const
{
    // A window just mapped paints a moment later; the picture is for people to look at.
    QTest::qWait(screenSettleMilliseconds);
    QDir().mkpath(QStringLiteral(E2E_SCREENS));
    QProcess::execute(QStringLiteral(SCREEN_GRAB), {QStringLiteral(E2E_SCREENS "/") + name + QStringLiteral(".png")});
}

// The application reads the session's own service: no test may leave a key or a login there.
void EndToEndStage::clearSecrets()
{
    m_secureStore.remove(apiKeyItem);
    m_secureStore.remove(AccountsCredentials(m_secureStore).keychainId);
}

QByteArray EndToEndStage::fixture(const QString &name) const
{
    QFile file(QStringLiteral(E2E_FIXTURES "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll().replace("@ORIGIN@", m_server.baseUrl().toUtf8());
}

#include "support/temporary_settings.h"

#include <QTest>
#include <QUuid>

TemporarySettings::TemporarySettings()
    : m_secureStore(QStringLiteral("morrowfen.Kettlewick.test.") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    reopen();
}

void TemporarySettings::reopen()
{
    reopenAfter([](const QString &) {});
}

void TemporarySettings::reopenAfter(const std::function<void(const QString &filePath)> &change)
{
    m_preferences.reset();
    m_store.reset();
    change(filePath());
    m_store = std::make_unique<SettingsStore>(filePath());
    m_preferences = std::make_unique<Preferences>(*m_store, m_secureStore);
}

void TemporarySettings::loadSecrets()
{
    bool loaded = false;
    QObject::connect(m_preferences.get(), &Preferences::secretsLoaded, m_preferences.get(),
                     [&loaded] { loaded = true; }, Qt::SingleShotConnection);
    m_preferences->migrateAndLoadSecrets();
    // The service answers over D-Bus; a test that needs the key fails on its own without it.
    if (!QTest::qWaitFor([&loaded] { return loaded; }, 20000))
        qWarning("the secret service did not answer");
}

#include "support/temporary_settings.h"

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

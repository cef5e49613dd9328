#include "app/kettlewick_app.h"

KettlewickApp::KettlewickApp(int &argc, char **argv)
    : QApplication(argc, argv),
      m_settingsStore(SettingsStore::defaultFilePath()),
      m_preferences(m_settingsStore, m_secureStore)
{
    setApplicationName(QStringLiteral("Kettlewick"));
    setDesktopFileName(QStringLiteral("morrowfen.Kettlewick"));
    setQuitOnLastWindowClosed(false);
    m_preferences.migrateAndLoadSecrets();
    m_observer = std::make_unique<AppObserver>(m_preferences, m_network);
}

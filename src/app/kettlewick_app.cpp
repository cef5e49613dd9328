#include "app/kettlewick_app.h"

#include "ui/no_focus_ring_style.h"

#include <QScreen>
#include <QStyleFactory>

KettlewickApp::KettlewickApp(int &argc, char **argv)
    : QApplication(argc, argv),
      m_settingsStore(SettingsStore::defaultFilePath()),
      m_preferences(m_settingsStore, m_secureStore)
{
    setApplicationName(QStringLiteral("Kettlewick"));
    setDesktopFileName(QStringLiteral("net.morrowfen.Kettlewick"));
    setQuitOnLastWindowClosed(false);
    setStyle(new NoFocusRingStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    // The key comes over D-Bus; the rest of the start goes on meanwhile, and the central
    // state is built once the key is in, so nothing reads it before.
    m_preferences.migrateAndLoadSecrets([this] { startObserving(); });
    m_mainWindow.resize(960, 640);
    if (const QScreen *screen = primaryScreen())
        m_mainWindow.move(screen->availableGeometry().center() - m_mainWindow.rect().center());
}

void KettlewickApp::startObserving()
{
    m_observer = std::make_unique<AppObserver>(m_mainWindow, m_preferences, m_secureStore, m_network);
    m_delegate = std::make_unique<AppDelegate>(*m_observer);
}

#include "app/kettlewick_app.h"

#include "translators/script_fonts.h"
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
    // The key comes over D-Bus. Any key left in the settings file has moved to the secure
    // store before the central state is built; the overlay maps meanwhile and starts what
    // needs the key once it is in.
    m_preferences.migrateAndLoadSecrets();
    m_mainWindow.resize(960, 640);
    if (const QScreen *screen = primaryScreen())
        m_mainWindow.move(screen->availableGeometry().center() - m_mainWindow.rect().center());
    startObserving();
}

void KettlewickApp::startObserving()
{
    m_observer = std::make_unique<AppObserver>(m_mainWindow, m_preferences, m_secureStore, m_network);
    // The tray item and the translators' fonts wait for the overlay's first frame.
    connect(m_observer.get(), &AppObserver::firstFrameShown, this, [this] {
        m_delegate = std::make_unique<AppDelegate>(*m_observer);
        registerScriptFonts();
    });
}

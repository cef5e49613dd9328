#pragma once

#include "app/app_delegate.h"
#include "app/app_observer.h"
#include "app/preferences.h"
#include "mainwindow/main_window.h"
#include "platform/secure_store.h"
#include "platform/settings_store.h"

#include <QApplication>
#include <QNetworkAccessManager>

#include <memory>

// The application object: it owns the stores, the network manager and the central state
// for the whole run, and prepares the preferences before anything reads them.
class KettlewickApp : public QApplication {
    Q_OBJECT
public:
    KettlewickApp(int &argc, char **argv);

    Preferences &preferences() { return m_preferences; }

private:
    void startObserving();

    SettingsStore m_settingsStore;
    SecureStore m_secureStore;
    Preferences m_preferences;
    QNetworkAccessManager m_network;
    MainWindow m_mainWindow;
    std::unique_ptr<AppObserver> m_observer; // built once a key left in the settings file has moved
    std::unique_ptr<AppDelegate> m_delegate; // after the overlay's first frame
};

#pragma once

#include "app/preferences.h"
#include "platform/secure_store.h"
#include "platform/settings_store.h"

#include <QApplication>

// The application object: it owns the stores for the whole run and prepares the
// preferences before anything reads them.
class KettlewickApp : public QApplication {
    Q_OBJECT
public:
    KettlewickApp(int &argc, char **argv);

    Preferences &preferences() { return m_preferences; }

private:
    SettingsStore m_settingsStore;
    SecureStore m_secureStore;
    Preferences m_preferences;
};

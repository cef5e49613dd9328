#pragma once

#include "ui/vertical_tabber.h"

#include <QString>

#include <functional>

class AccountsCredentials;
class ClipboardManager;
class LayoutProbe;
class Preferences;
class QNetworkAccessManager;

// What the settings pages work on; all of it belongs to the central state.
struct SettingsServices {
    Preferences &preferences;
    const LayoutProbe &layout; // the hotkey rows name keys with it
    QNetworkAccessManager &network;
    AccountsCredentials &credentials;
    ClipboardManager &clipboardManager;
    std::function<void()> rebuildTimeline;
    QString apiBaseUrl; // where the API key is checked
};

// The settings page (the type is not named Settings: that is the namespace of the keys): a vertical tabber of "General", "API Key" (with the "!" badge while no
// key is saved), "Timers" and "Accounts", opening with no tab chosen and an empty panel
// (on "General" while the settings file has something to tell the player).
// Each page is built anew when its tab opens.
class SettingsView : public VerticalTabber {
    Q_OBJECT
public:
    enum Tab { General, ApiKey, Timers, Accounts };

    explicit SettingsView(const SettingsServices &services, QWidget *parent = nullptr);

private:
    static bool hasNotice(const SettingsServices &services);
};

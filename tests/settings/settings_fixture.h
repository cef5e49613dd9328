#pragma once

#include "accounts/accounts_credentials.h"
#include "input/clipboard_manager.h"
#include "input/keyboard_doubles.h"
#include "platform/xkb_layout_probe.h"
#include "settings/settings_view.h"
#include "support/credentials_read.h"
#include "support/temporary_settings.h"

#include <QNetworkAccessManager>

#include <memory>

// A settings page over temporary preferences, the session's secret service under a service
// of its own, a US layout and typing that is only recorded; the key is checked at `apiBaseUrl`.
struct SettingsFixture {
    explicit SettingsFixture(const QString &apiBaseUrl = QStringLiteral("http://127.0.0.1:9"))
        : apiBaseUrl(apiBaseUrl)
    {
        waitForRead(credentials);
    }
    ~SettingsFixture() { settings.secureStore().remove(QStringLiteral("api.key")); }

    std::unique_ptr<SettingsView> page()
    {
        return std::make_unique<SettingsView>(SettingsServices{settings.preferences(), *layout, network, credentials,
                                                               clipboardManager, [this] { ++rebuilds; }, apiBaseUrl});
    }

    QString apiBaseUrl;
    TemporarySettings settings;
    std::unique_ptr<XkbLayoutProbe> layout = XkbLayoutProbe::fromNames("us");
    QNetworkAccessManager network;
    AccountsCredentials credentials{settings.secureStore()};
    RecordingInjector injector;
    FocusDouble focus;
    ClipboardManager clipboardManager{*layout, injector, focus};
    int rebuilds = 0;
};

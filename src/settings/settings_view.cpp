#include "settings/settings_view.h"

#include "accounts/accounts_view.h"
#include "app/bound_setting.h"
#include "app/preferences.h"
#include "platform/settings_store.h"
#include "mainwindow/notification_badge.h"
#include "settings/api_settings_view.h"
#include "settings/general_settings_view.h"
#include "timers/timer_settings_view.h"
#include "ui/themed_label.h"

#include <QHBoxLayout>

namespace {

// "API Key" and, while no key is saved, the badge that asks for one.
QWidget *apiKeyTitle(Preferences &preferences)
{
    auto *title = new QWidget;
    auto *layout = new QHBoxLayout(title);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(themedLabel(QStringLiteral("API Key")), 0, Qt::AlignVCenter);
    layout->addStretch();
    auto *badge = new NotificationBadge(QStringLiteral("!"));
    layout->addWidget(badge, 0, Qt::AlignVCenter);
    const BoundSetting<QString> apiKey(preferences, Settings::apiKey);
    const auto showBadge = [badge, apiKey] { badge->setVisible(apiKey.get().isEmpty()); };
    showBadge();
    apiKey.onChange(badge, showBadge);
    return title;
}

QList<TabberItem> settingsTabs(const SettingsServices &services)
{
    return {
        TabberItem(QStringLiteral("General"),
                   [services] { return new GeneralSettingsView(services.preferences, services.layout); }),
        TabberItem([services] { return apiKeyTitle(services.preferences); },
                   [services] {
                       return new ApiSettingsView(services.preferences,
                                                  ApiKeyCheck(services.network, services.apiBaseUrl));
                   }),
        TabberItem(QStringLiteral("Timers"),
                   [services] { return new TimerSettingsView(services.preferences, services.rebuildTimeline); }),
        TabberItem(QStringLiteral("Accounts"),
                   [services] { return new AccountsView(services.credentials, services.clipboardManager); }),
    };
}

} // namespace

// Opens on "General" while the settings file has something to tell the player, whose
// line is at the top of that page; on no tab otherwise.
SettingsView::SettingsView(const SettingsServices &services, QWidget *parent)
    : VerticalTabber(settingsTabs(services), hasNotice(services) ? General : -1,
                     hasNotice(services) ? StartContent::Selected : StartContent::Empty, parent)
{
}

bool SettingsView::hasNotice(const SettingsServices &services)
{
    return !services.preferences.store().notice().isEmpty();
}

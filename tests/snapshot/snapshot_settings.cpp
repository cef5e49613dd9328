// The settings page closed and on each tab, the API key page in its edit, verdict and saved
// states, and the accounts page with and without logins.
#include "snapshot_registry.h"

#include "accounts/accounts_view.h"
#include "settings/api_settings_view.h"
#include "settings/editable.h"
#include "settings/settings_fixture.h"
#include "support/loopback_http_server.h"
#include "ui/collapse.h"
#include "ui/gw2_text_field.h"

namespace {

const QSize pageSize{860, 520};

// Kept to the end of the run: their secret-service items go with the session.
SettingsFixture &fixture()
{
    static LoopbackHttpServer *api = [] {
        auto *server = new LoopbackHttpServer;
        server->serveJson("/v2/account", R"({"text": "Invalid access token"})", 401);
        server->serveJson("/v2/account?access_token=lacks-progression", R"({"text": "requires scope progression"})", 403);
        return server;
    }();
    static SettingsFixture *settings = [] {
        auto *created = new SettingsFixture(api->baseUrl());
        created->settings.preferences().setString(Settings::windowToggleEvent.key, u"⌃ + ⇧ + F5"_qs);
        created->settings.preferences().setString(Settings::actionCamToggleEvent.key, QStringLiteral("F12"));
        created->credentials.accounts = {{"Rook.4821", "not shown"}, {"alt-of-rook", "not shown"},
                                         {"Wren.1093", "not shown"}};
        return created;
    }();
    return *settings;
}

SettingsFixture &keyedFixture()
{
    static SettingsFixture *settings = [] {
        auto *created = new SettingsFixture;
        created->settings.preferences().setString(
            Settings::apiKey.key, QStringLiteral("5E1D7B42-93AC-4C1F-8E0B-2F6A9D3C7B10A4E2F8D1-6B3C-4A9E-B7D0-1C5F8E2A4B6D"));
        return created;
    }();
    return *settings;
}

QWidget *settingsPage(SnapshotContext &)
{
    return fixture().page().release();
}

QWidget *keyedSettingsPage(SnapshotContext &)
{
    return keyedFixture().page().release();
}

QWidget *open(QWidget *subject, SettingsView::Tab tab)
{
    auto *page = static_cast<SettingsView *>(subject);
    page->press(tab);
    return page->currentContent();
}

ApiSettingsView *openApiKey(QWidget *subject, bool expanded)
{
    auto *view = static_cast<ApiSettingsView *>(open(subject, SettingsView::ApiKey));
    for (Collapse *section : view->sections())
        section->setExpanded(expanded);
    return view;
}

QWidget *accountsPage(SnapshotContext &)
{
    static SecureStore *store = new SecureStore(QStringLiteral("morrowfen.Kettlewick.snapshot.accounts"));
    static AccountsCredentials *empty = new AccountsCredentials(*store);
    waitForRead(*empty);
    empty->accounts.clear();
    return new AccountsView(*empty, fixture().clipboardManager);
}

const SnapshotRegistration closed{{QStringLiteral("settings.closed"), pageSize, settingsPage}};

const SnapshotRegistration general{{QStringLiteral("settings.general"), pageSize, settingsPage,
                                    [](QWidget *subject) { open(subject, SettingsView::General); }}};

const SnapshotRegistration apiKeyHelp{{QStringLiteral("settings.apikey.edit"), pageSize, settingsPage,
                                       [](QWidget *subject) { openApiKey(subject, true); }}};

const SnapshotRegistration apiKeyInvalid{
    {QStringLiteral("settings.apikey.invalid"), pageSize, settingsPage, [](QWidget *subject) {
         Editable *editable = openApiKey(subject, false)->editable();
         editable->field()->setText(QStringLiteral("not-a-key"));
         editable->confirm();
     }}};

const SnapshotRegistration apiKeyLacksPermission{
    {QStringLiteral("settings.apikey.permission"), pageSize, settingsPage, [](QWidget *subject) {
         Editable *editable = openApiKey(subject, false)->editable();
         editable->field()->setText(QStringLiteral("lacks-progression"));
         editable->confirm();
     }}};

const SnapshotRegistration apiKeySaved{{QStringLiteral("settings.apikey.saved"), pageSize, keyedSettingsPage,
                                        [](QWidget *subject) {
                                            ApiSettingsView *view = openApiKey(subject, false);
                                            view->sections().last()->setExpanded(true);
                                        }}};

const SnapshotRegistration timers{{QStringLiteral("settings.timers"), pageSize, settingsPage,
                                   [](QWidget *subject) { open(subject, SettingsView::Timers); }}};

const SnapshotRegistration accounts{{QStringLiteral("settings.accounts"), pageSize, settingsPage,
                                     [](QWidget *subject) { open(subject, SettingsView::Accounts); }}};

const SnapshotRegistration accountsEmpty{{QStringLiteral("settings.accounts.empty"), {620, 420}, accountsPage}};

} // namespace

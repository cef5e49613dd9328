#include "settings_fixture.h"

#include "settings/api_settings_view.h"
#include "settings/editable.h"
#include "support/loopback_http_server.h"
#include "ui/gw2_button.h"
#include "ui/gw2_text_field.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

// Runs with a session bus that does not exist, so the secret service refuses the key.
class ApiKeyPageWithoutSecretServiceTest : public QObject {
    Q_OBJECT

private slots:
    void aRefusedKeyStaysInTheFieldWithARedLine()
    {
        LoopbackHttpServer server;
        server.serveJson("/v2/account", R"({"id": "A-1", "name": "Rook.4821", "age": 1, "world": 2003,
            "created": "2015-01-01T00:00:00Z", "access": ["GuildWars2"], "guilds": [], "commander": false,
            "fractal_level": 1, "daily_ap": 0, "monthly_ap": 0, "wvw_rank": 1})");
        SettingsFixture fixture(server.baseUrl());
        ApiSettingsView view(fixture.settings.preferences(), ApiKeyCheck(fixture.network, server.baseUrl()));
        view.show();
        Editable *editable = view.editable();
        const QString key = QStringLiteral("5E1D7B42-93AC-4C1F-8E0B-2F6A9D3C7B10");
        editable->field()->setText(key);
        QSignalSpy answered(&fixture.network, &QNetworkAccessManager::finished);
        QTest::mouseClick(editable->confirmButton(), Qt::LeftButton);
        QVERIFY(answered.wait());

        QVERIFY(editable->isEditing());
        QCOMPARE(editable->modText(), key);
        QVERIFY(editable->failureLine()->isVisible());
        QVERIFY(editable->failureLine()->text().startsWith("The API key could not be saved: "));
        QVERIFY(!editable->failureLine()->text().contains(key));
        QCOMPARE(fixture.settings.preferences().apiKey(), QString());
        QVERIFY(!fixture.settings.store().contains("api.key"));

        // The next attempt starts without the old line.
        QTest::mouseClick(editable->confirmButton(), Qt::LeftButton);
        QVERIFY(editable->failureLine()->isHidden());
    }
};

QTEST_MAIN(ApiKeyPageWithoutSecretServiceTest)
#include "tst_api_key_page_without_secret_service.moc"

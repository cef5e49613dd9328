#include "support/secure_read.h"
#include "settings_fixture.h"
#include "shown_texts.h"

#include "mainwindow/notification_badge.h"
#include "settings/api_settings_view.h"
#include "settings/editable.h"
#include "settings/inline_text.h"
#include "support/loopback_http_server.h"
#include "support/standard_output_capture.h"
#include "ui/collapse.h"
#include "ui/gw2_button.h"
#include "ui/gw2_text_field.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "build_config.h"

namespace {

const QString validKey = QStringLiteral("5E1D7B42-93AC-4C1F-8E0B-2F6A9D3C7B10A4E2F8D1-6B3C-4A9E-B7D0-1C5F8E2A4B6D");

// What "/v2/account" answers for a key with every permission, and without "progression".
const QByteArray account = R"({"id": "A-1", "name": "Rook.4821", "age": 20160000, "world": 2003,
    "created": "2015-01-01T00:00:00Z", "access": ["GuildWars2", "PathOfFire"], "guilds": ["G-1"],
    "commander": true, "fractal_level": 100, "daily_ap": 5000, "monthly_ap": 600, "wvw_rank": 250})";
const QByteArray accountWithoutProgression = R"({"id": "A-1", "name": "Rook.4821", "age": 20160000, "world": 2003,
    "created": "2015-01-01T00:00:00Z", "access": ["GuildWars2"], "guilds": [], "commander": false})";

} // namespace

// The API key page against a web API on loopback and the session's real secret service.
class ApiKeyPageTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void keysThatAreRefusedShowInvalidApiKey_data();
    void keysThatAreRefusedShowInvalidApiKey();
    void keysThatAreNotSavedLeaveTheFieldAsTyped_data();
    void keysThatAreNotSavedLeaveTheFieldAsTyped();
    void theKeyTravelsPercentEncodedInTheQuery_data();
    void theKeyTravelsPercentEncodedInTheQuery();
    void anAcceptedKeyIsSavedMaskedAndTheBadgeGoes();
    void theKeyThatWasCheckedIsTheOneSaved();
    void editShowsTheSavedKeyMaskedAndKeepsIt();
    void theSavedKeyCannotBeRemovedFromThisPage();
    void theHelpLinksOpenTheWikiAndTheAccountSite();
    void theHelpWrapsToTheWidthItGets();

private:
    ApiSettingsView *openPage();
    // Confirms `key`, waits for the answer and reports whether one came.
    bool confirm(const QString &key);
    static bool confirmIn(Editable &editable, const QString &key);

    LoopbackHttpServer m_server;
    std::unique_ptr<SettingsFixture> m_fixture;
    std::unique_ptr<SettingsView> m_page;
    Editable *m_editable = nullptr;
};

void ApiKeyPageTest::init()
{
    m_page.reset();
    m_fixture = std::make_unique<SettingsFixture>(m_server.baseUrl());
    m_server.clearRequests();
    m_server.serveJson("/v2/account", account);
    m_page = m_fixture->page();
    m_page->resize(900, 600);
    m_page->show();
    ApiSettingsView *view = openPage();
    QVERIFY(view);
    m_editable = view->editable();
}

ApiSettingsView *ApiKeyPageTest::openPage()
{
    if (m_page->selected() != SettingsView::ApiKey)
        m_page->press(SettingsView::ApiKey);
    return qobject_cast<ApiSettingsView *>(m_page->currentContent());
}

bool ApiKeyPageTest::confirm(const QString &key)
{
    return confirmIn(*m_editable, key);
}

bool ApiKeyPageTest::confirmIn(Editable &editable, const QString &key)
{
    editable.field()->setText(key);
    QSignalSpy checked(&editable, &Editable::checked);
    QTest::mouseClick(editable.confirmButton(), Qt::LeftButton);
    return checked.wait(30000);
}

void ApiKeyPageTest::keysThatAreRefusedShowInvalidApiKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("answer");

    QTest::newRow("empty field") << "" << 401 << QByteArray(R"({"text": "Invalid access token"})");
    QTest::newRow("revoked key") << validKey << 401 << QByteArray(R"({"text": "invalid key"})");
    QTest::newRow("answer that is not an account") << validKey << 200 << QByteArray(R"([{"id": "A-1"}])");
    QTest::newRow("the verdict itself") << Editable::invalidKeyText << 200 << QByteArray("{}");
}

void ApiKeyPageTest::keysThatAreRefusedShowInvalidApiKey()
{
    QFETCH(QString, key);
    QFETCH(int, status);
    QFETCH(QByteArray, answer);
    m_server.serveJson("/v2/account", answer, status);

    QVERIFY(confirm(key));
    QCOMPARE(m_editable->modText(), QStringLiteral("Invalid API key"));
    QCOMPARE(m_editable->field()->displayText(), QStringLiteral("Invalid API key"));
    QVERIFY(m_editable->isEditing());
    QVERIFY(m_editable->field()->isVisible());
    QCOMPARE(m_fixture->settings.preferences().apiKey(), QString());
    QCOMPARE(readNow(m_fixture->settings.secureStore(), "api.key").status, SecureResult::NotFound);
}

void ApiKeyPageTest::theKeyTravelsPercentEncodedInTheQuery_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("target");

    QTest::newRow("game key") << validKey << "/v2/account?access_token=" + validKey.toLatin1();
    QTest::newRow("empty") << "" << QByteArray("/v2/account?access_token=");
    QTest::newRow("characters that would end the value or the query")
        << "a b&lang=fr+x#y%z/?" << QByteArray("/v2/account?access_token=a%20b%26lang%3Dfr%2Bx%23y%25z%2F%3F");
    QTest::newRow("beyond ASCII") << u"clé"_qs << QByteArray("/v2/account?access_token=cl%C3%A9");
}

void ApiKeyPageTest::theKeyTravelsPercentEncodedInTheQuery()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, target);
    QVERIFY(confirm(key));
    QCOMPARE(m_server.targets(), QList<QByteArray>{target});
    const RecordedRequest request = m_server.requests().first();
    QCOMPARE(request.method, QByteArray("GET"));
    QCOMPARE(request.headerCount("Authorization"), 0);
}

void ApiKeyPageTest::keysThatAreNotSavedLeaveTheFieldAsTyped_data()
{
    QTest::addColumn<QList<CannedResponse>>("answers");
    QTest::addColumn<int>("requests");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("logged");

    const QString lacksProgression = QStringLiteral(
        "This key lacks the \u201cprogression\u201d permission. Create a key with it in your ArenaNet account.");
    QTest::newRow("account without progression")
        << QList<CannedResponse>{{200, accountWithoutProgression}} << 1 << lacksProgression << QStringList{};
    QTest::newRow("the API names the missing scope")
        << QList<CannedResponse>{{403, R"({"text": "requires scope progression"})"}} << 1
        << QStringLiteral("This key lacks a permission: requires scope progression.") << QStringList{};
    QTest::newRow("502 with an HTML page, every time")
        << QList<CannedResponse>{{502, "<html><body>502 Bad Gateway</body></html>", "text/html"}} << 4
        << Editable::noAnswerText << QStringList{"No account data"};
    QTest::newRow("an HTML page with 200")
        << QList<CannedResponse>{{200, "<html><body>Sign in to the hotel network</body></html>", "text/html"}} << 1
        << Editable::noAnswerText << QStringList{"No account data"};
    QTest::newRow("no answer before the deadline")
        << QList<CannedResponse>{{200, account, "application/json", false, 5000}} << 1 << Editable::noAnswerText
        << QStringList{"No account data"};
    QTest::newRow("dropped connection") << QList<CannedResponse>{{200, {}, "application/json", true}} << 2
                                        << Editable::noAnswerText << QStringList{"No account data"};
}

// Straight on the page, with a short deadline and backoff, so no wait is a real one.
void ApiKeyPageTest::keysThatAreNotSavedLeaveTheFieldAsTyped()
{
    QFETCH(QList<CannedResponse>, answers);
    QFETCH(int, requests);
    QFETCH(QString, line);
    QFETCH(QStringList, logged);
    m_server.serveInTurn("/v2/account", answers);
    ApiSettingsView view(m_fixture->settings.preferences(),
                         ApiKeyCheck(m_fixture->network, m_server.baseUrl(),
                                     {std::chrono::milliseconds(1500), 3, std::chrono::milliseconds(10)}));
    view.resize(500, 600);
    view.show();
    Editable &editable = *view.editable();
    QStringList lines;
    bool checked = false;
    {
        StandardOutputCapture output;
        checked = confirmIn(editable, validKey);
        lines = output.lines();
    }
    QVERIFY(checked);
    QCOMPARE(lines, logged);
    QCOMPARE(m_server.requests().size(), requests);
    QCOMPARE(editable.failureLine()->text(), line);
    QVERIFY(editable.failureLine()->isVisible());
    QCOMPARE(editable.modText(), validKey);
    QCOMPARE(editable.field()->echoMode(), QLineEdit::Password);
    QVERIFY(editable.isEditing());
    QCOMPARE(m_fixture->settings.preferences().apiKey(), QString());
    QCOMPARE(readNow(m_fixture->settings.secureStore(), "api.key").status, SecureResult::NotFound);
    QVERIFY(!shownTexts(view).contains(validKey));
    QVERIFY(!lines.join(' ').contains(validKey));

    // The next confirmation starts without the old line.
    QTest::mouseClick(editable.confirmButton(), Qt::LeftButton);
    QVERIFY(editable.failureLine()->isHidden());
}

void ApiKeyPageTest::anAcceptedKeyIsSavedMaskedAndTheBadgeGoes()
{
    auto *badge = m_page->tabButton(SettingsView::ApiKey)->findChild<NotificationBadge *>();
    QVERIFY(badge);
    QVERIFY(!badge->isHidden());
    m_editable->field()->setText(validKey);
    QVERIFY(!shownTexts(*m_page).contains(validKey)); // a typed key is masked too

    QVERIFY(confirm(validKey));
    QVERIFY(!m_editable->isEditing());
    QVERIFY(m_editable->maskedKey()->isVisible());
    QVERIFY(!m_editable->field()->isVisible());
    QCOMPARE(readNow(m_fixture->settings.secureStore(), "api.key").text, validKey);
    QCOMPARE(m_fixture->settings.preferences().apiKey(), validKey);
    QVERIFY(!m_fixture->settings.store().contains("api.key"));
    QVERIFY(badge->isHidden());

    const QString shown = shownTexts(*m_page);
    QVERIFY(!shown.contains(validKey));
    QVERIFY(!shown.contains(validKey.left(8)));
}

void ApiKeyPageTest::theKeyThatWasCheckedIsTheOneSaved()
{
    m_server.serve("/v2/account", CannedResponse{200, account, "application/json", false, 100});
    m_editable->field()->setText(validKey);
    QSignalSpy checked(m_editable, &Editable::checked);
    QTest::mouseClick(m_editable->confirmButton(), Qt::LeftButton);
    QTest::keyClicks(m_editable->field(), QStringLiteral("typed while waiting"));
    QVERIFY(checked.wait());
    QCOMPARE(m_fixture->settings.preferences().apiKey(), validKey);
    QCOMPARE(m_editable->modText(), validKey);
}

void ApiKeyPageTest::editShowsTheSavedKeyMaskedAndKeepsIt()
{
    QVERIFY(m_fixture->settings.preferences().setString("api.key", validKey));
    // Leaving the tab and coming back rebuilds the page from the saved key.
    m_page->press(SettingsView::ApiKey);
    m_editable = openPage()->editable();
    QVERIFY(!m_editable->isEditing());

    QTest::mouseClick(m_editable->editButton(), Qt::LeftButton);
    QVERIFY(m_editable->isEditing());
    QCOMPARE(m_editable->modText(), validKey);
    QCOMPARE(m_editable->field()->echoMode(), QLineEdit::Password);
    QVERIFY(!shownTexts(*m_page).contains(validKey));
    QCOMPARE(m_fixture->settings.preferences().apiKey(), validKey);

    // Typing over the verdict masks again.
    m_server.serveJson("/v2/account", "{}");
    QVERIFY(confirm(QStringLiteral("typo")));
    QCOMPARE(m_editable->field()->displayText(), QStringLiteral("Invalid API key"));
    QTest::keyClicks(m_editable->field(), QStringLiteral("X"));
    QCOMPARE(m_editable->field()->echoMode(), QLineEdit::Password);
    QCOMPARE(m_fixture->settings.preferences().apiKey(), validKey);
}

void ApiKeyPageTest::theSavedKeyCannotBeRemovedFromThisPage()
{
    QVERIFY(m_fixture->settings.preferences().setString("api.key", validKey));
    m_server.serveJson("/v2/account", R"({"text": "Invalid access token"})", 401);
    QVERIFY(confirm(QString()));
    QCOMPARE(readNow(m_fixture->settings.secureStore(), "api.key").text, validKey);
}

void ApiKeyPageTest::theHelpLinksOpenTheWikiAndTheAccountSite()
{
    QList<QUrl> opened;
    ApiSettingsView view(m_fixture->settings.preferences(), ApiKeyCheck(m_fixture->network, m_server.baseUrl()),
                         [&opened](const QUrl &url) { opened << url; });
    view.resize(500, 600);
    view.show();
    QStringList titles;
    for (Collapse *section : view.sections()) {
        titles << section->header()->text();
        QVERIFY(!section->isExpanded());
        QTest::mouseClick(section->header(), Qt::LeftButton);
    }
    QCOMPARE(titles, (QStringList{"What is an API key?", "Why should I use it?", "How do I get my API key?"}));
    for (Collapse *section : view.sections()) {
        for (InlineLink *link : section->content()->findChildren<InlineLink *>()) {
            QVERIFY(link->isVisible());
            QTest::mouseClick(link, Qt::LeftButton);
        }
    }
    QCOMPARE(opened, (QList<QUrl>{QUrl(QString::fromUtf8(BuildConfig::wikiBaseUrl) + "/wiki/API:API_key"),
                                  QUrl(QString::fromUtf8(BuildConfig::accountSiteUrl) + "/applications")}));
}

void ApiKeyPageTest::theHelpWrapsToTheWidthItGets()
{
    ApiSettingsView *view = openPage();
    Collapse *section = view->sections().first();
    section->setExpanded(true);
    auto *paragraph = section->content()->findChild<InlineText *>();
    QVERIFY(paragraph);
    const int oneLine = paragraph->heightForWidth(2000);
    QVERIFY(paragraph->heightForWidth(200) > oneLine);
    QVERIFY(paragraph->minimumSizeHint().width() < 200);
}

QTEST_MAIN(ApiKeyPageTest)
#include "tst_api_key_page.moc"

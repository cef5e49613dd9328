#include "app/app_observer.h"
#include "mainwindow/content_view.h"
#include "mainwindow/main_window.h"
#include "settings/api_settings_view.h"
#include "settings/editable.h"
#include "settings/settings_view.h"
#include "support/loopback_http_server.h"
#include "support/temporary_settings.h"
#include "timers/bestiary.h"
#include "timers/load_gap_line.h"
#include "timers/timers.h"
#include "ui/gw2_button.h"
#include "ui/gw2_text_field.h"

#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

const QByteArray accountAchievements = "/v2/account/achievements";
const QByteArray eventsDocument = "/documents/events.json";
const QByteArray beastsDocument = "/documents/categories/beasts.json";

QByteArray fixture(const char *name)
{
    QFile file(QFINDTESTDATA(QString("fixtures/") + name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return file.readAll();
}

IdList idsOf(const QList<AchievementCompletition> &completions)
{
    IdList ids;
    for (const AchievementCompletition &completion : completions)
        ids << completion.id;
    return ids;
}

QStringList shownNames(const Timeline &timeline)
{
    QStringList names;
    for (const TimelineEvent &occurrence : timeline.events()) {
        if (!names.contains(occurrence.event.name))
            names << occurrence.event.name;
    }
    names.sort();
    return names;
}

const QString savedKey = QStringLiteral("A1B2C3D4-0000-4000-8000-000000000000");

// The events of the listed cards that still offer achievements to do.
QStringList withAchievementsToDo(const Timers &page)
{
    QStringList names;
    for (const TimerCard *card : page.cards()) {
        for (const QLabel *label : card->rewardLabels()) {
            if (label->toolTip() == QStringLiteral("Gain achievements"))
                names << card->occurrence().event.name;
        }
    }
    return names;
}

const QByteArray accountWorldBosses = "/v2/account/worldbosses";
const QByteArray accountMapChests = "/v2/account/mapchests";

// The requests of the chain's three sources, without what the account has done today.
QList<RecordedRequest> withoutDailies(QList<RecordedRequest> requests)
{
    requests.removeIf([](const RecordedRequest &request) {
        return request.target == accountWorldBosses || request.target == accountMapChests;
    });
    return requests;
}

// An account's answer the size of a real one, in the documented shape: ids 1000 to 3997 and
// the two bestiary unlocks 6003 and 6051. Every third entry is a finished one without
// "current" and "max", as the API leaves them out; the others count to 10, with the
// optional "bits", "repeated" and "unlocked" here and there and a field of a later API version.
QByteArray realisticAccountAchievements()
{
    QByteArrayList entries;
    for (int i = 0; i < 3000; ++i) {
        const qint64 id = i < 2998 ? 1000 + i : (i == 2998 ? 6003 : 6051);
        if (i % 3 == 0) {
            entries << "{\"id\": " + QByteArray::number(id) + ", \"done\": true}";
            continue;
        }
        const qint64 current = id % 11 == 10 ? 10 : id % 10;
        QByteArray entry = "{\"id\": " + QByteArray::number(id) + ", \"current\": " + QByteArray::number(current) +
                           ", \"max\": 10, \"done\": " + (current == 10 ? "true" : "false");
        if (i % 5 == 1)
            entry += ", \"bits\": [0, 3, 4]";
        if (i % 7 == 2)
            entry += ", \"repeated\": 2, \"unlocked\": true";
        if (i % 13 == 4)
            entry += ", \"tier_reached\": 1";
        entries << entry + "}";
    }
    return "[" + entries.join(",\n") + "]";
}

// The three sources on one loopback server, and the application's state built against it.
class LoadChain {
public:
    LoadChain()
    {
        server.serveJson(accountAchievements, fixture("account_achievements.json"));
        server.serveJson(eventsDocument, fixture("events.json"));
        server.serveJson(beastsDocument, fixture("beasts.json"));
    }

    AppObserver &start()
    {
        const QString base = server.baseUrl();
        return start(DataSourceUrls{base, base + eventsDocument, base + beastsDocument});
    }

    AppObserver &start(const DataSourceUrls &urls)
    {
        observer = std::make_unique<AppObserver>(mainWindow, settings.preferences(), settings.secureStore(), network, urls);
        return *observer;
    }

    // The page of main-window tab `index`, opened as the player opens it.
    template <typename Page>
    Page *open(int index, const QString &title)
    {
        mainWindow.show(); // its content is made when it is first shown
        observer->tabs.select(index, title);
        auto *content = mainWindow.findChild<ContentView *>();
        return content ? qobject_cast<Page *>(content->page()) : nullptr;
    }

    TemporarySettings settings;
    LoopbackHttpServer server;
    QNetworkAccessManager network;
    MainWindow mainWindow;
    std::unique_ptr<AppObserver> observer;
};

} // namespace

class LoadChainTest : public QObject {
    Q_OBJECT

private slots:
    void progressIsNarrowedToEventsAndBestiary_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<IdList>("eventsProgress");
        QTest::addColumn<IdList>("bestiaryProgress");
        QTest::addColumn<QStringList>("shown");

        // Only the active section's achievements, and those of the collection item, in the
        // order of the answer; the inactive section's 4000 and the unrelated 1522 stay out.
        QTest::newRow("the account's answer") << fixture("account_achievements.json") << IdList{3100, 2950, 3000, 1840}
                                              << IdList{6003, 6051} << QStringList{"Karka Queen", "Tequatl the Sunless"};
        QTest::newRow("no progress yet") << QByteArray("[]") << IdList{} << IdList{}
                                         << QStringList{"Karka Queen", "Tequatl the Sunless", "Triple Trouble"};
        // 1840 (i = 840) and 3100 (i = 2100) are finished entries without counts; 1841 stands
        // at 1 of 10 and 3000 at 0 of 10, so Tequatl and Triple Trouble keep something to do.
        QTest::newRow("a real account's 3000 entries")
            << realisticAccountAchievements() << IdList{1840, 1841, 2950, 3000, 3100} << IdList{6003, 6051}
            << QStringList{"Tequatl the Sunless", "Triple Trouble"};
    }

    void progressIsNarrowedToEventsAndBestiary()
    {
        QFETCH(QByteArray, answer);
        QFETCH(IdList, eventsProgress);
        QFETCH(IdList, bestiaryProgress);
        QFETCH(QStringList, shown);

        LoadChain chain;
        chain.server.serveJson(accountAchievements, answer);
        // Both documents answer late, so both must be asked for before either arrives.
        chain.server.serve(eventsDocument, CannedResponse{200, fixture("events.json"), "application/json", false, 300});
        chain.server.serve(beastsDocument, CannedResponse{200, fixture("beasts.json"), "application/json", false, 300});
        Preferences &preferences = chain.settings.preferences();
        QVERIFY(preferences.setString(Settings::apiKey.key, "A1B2C3D4-0000-4000-8000-000000000000"));
        QVERIFY(preferences.setBoolean(Settings::timerIsEvent.key, false));
        QVERIFY(preferences.setBoolean(Settings::timerHasAchievements.key, true));

        AppObserver &observer = chain.start();
        QVERIFY(chain.server.waitForRequests(5)); // with the account's world bosses and map chests
        QVERIFY(observer.eventsTimeline.events().isEmpty());
        QVERIFY(observer.beasts.array.isEmpty());
        const QList<RecordedRequest> requests = withoutDailies(chain.server.requests());
        QCOMPARE(requests.first().target, accountAchievements);
        QCOMPARE(requests.first().header("Authorization"), QByteArray("Bearer A1B2C3D4-0000-4000-8000-000000000000"));
        QCOMPARE(QSet<QByteArray>({requests.at(1).target, requests.at(2).target}), QSet<QByteArray>({eventsDocument, beastsDocument}));
        QCOMPARE(requests.at(1).headerCount("Authorization") + requests.at(2).headerCount("Authorization"), 0);

        QTRY_COMPARE(observer.beasts.array.size(), 2);
        QTRY_VERIFY(!observer.eventsTimeline.events().isEmpty());
        QCOMPARE(idsOf(observer.eventsAchievementsCompletition.array), eventsProgress);
        QCOMPARE(idsOf(observer.bestiaryCompletition.array), bestiaryProgress);
        QCOMPARE(observer.allCompletedAchievements.array.size(), answer.count("\"id\""));
        // The second rebuild saw the narrowed progress: Triple Trouble's only achievement is done.
        QCOMPARE(shownNames(observer.eventsTimeline), shown);
        QCOMPARE(withoutDailies(chain.server.requests()).size(), 3);
    }

    // Without a key the account is never asked, yet the schedule and the bestiary load and
    // every achievement counts as pending; so does an account that gives no answer.
    void withoutProgressTheDocumentsStillLoad_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QList<QByteArray>>("accountRequests");
        QTest::addColumn<int>("bestiaryGap");
        QTest::newRow("no key") << QString() << QList<QByteArray>{} << int(LoadGap::NoApiKey);
        QTest::newRow("no answer") << savedKey << QList<QByteArray>{accountAchievements, accountAchievements}
                                   << int(LoadGap::NoAnswer);
    }

    void withoutProgressTheDocumentsStillLoad()
    {
        QFETCH(QString, key);
        QFETCH(QList<QByteArray>, accountRequests);
        QFETCH(int, bestiaryGap);
        LoadChain chain;
        chain.server.serve(accountAchievements, CannedResponse{200, {}, "application/json", true});
        Preferences &preferences = chain.settings.preferences();
        QVERIFY(preferences.setString(Settings::apiKey.key, key));
        QVERIFY(preferences.setBoolean(Settings::timerIsEvent.key, false));
        QVERIFY(preferences.setBoolean(Settings::timerHasAchievements.key, true));
        AppObserver &observer = chain.start();

        QTRY_COMPARE(observer.beasts.array.size(), 2);
        QTRY_VERIFY(!observer.eventsTimeline.events().isEmpty());
        QList<QByteArray> asked;
        for (const RecordedRequest &request : withoutDailies(chain.server.requests()))
            asked << request.target;
        QCOMPARE(asked.removeAll(accountAchievements), accountRequests.size()); // Qt sends a dropped GET once more
        QCOMPARE(QSet<QByteArray>(asked.cbegin(), asked.cend()), QSet<QByteArray>({eventsDocument, beastsDocument}));
        QVERIFY(observer.eventsAchievementsCompletition.array.isEmpty());
        QVERIFY(observer.bestiaryCompletition.array.isEmpty());
        QCOMPARE(shownNames(observer.eventsTimeline), (QStringList{"Karka Queen", "Tequatl the Sunless", "Triple Trouble"}));
        QCOMPARE(observer.timersGap(), LoadGap::None);
        QCOMPARE(int(observer.bestiaryGap()), bestiaryGap);
    }

    // At start-up the key is still on its way from the secret service while the overlay is
    // built: nothing calls it missing meanwhile, and the account is asked for with the key
    // once it is in.
    void theChainWaitsForTheKeyThatIsOnItsWay()
    {
        LoadChain chain;
        QVERIFY(chain.settings.preferences().setString(Settings::apiKey.key, savedKey));
        chain.settings.reopen();
        Preferences &preferences = chain.settings.preferences();
        QSignalSpy loaded(&preferences, &Preferences::secretsLoaded);
        preferences.migrateAndLoadSecrets();
        AppObserver &observer = chain.start();
        QVERIFY(observer.icon);
        QVERIFY(preferences.isLoadingSecrets());
        QVERIFY(!preferences.isApiKeyMissing());

        QVERIFY(loaded.wait(20000));
        QVERIFY(chain.server.waitForRequests(1));
        const QList<RecordedRequest> requests = withoutDailies(chain.server.requests());
        QCOMPARE(requests.first().target, accountAchievements);
        QCOMPARE(requests.first().header("Authorization"), "Bearer " + savedKey.toLatin1());
    }

    void firstStartWithoutAKeyListsTheEmbeddedSchedule()
    {
        LoadChain chain;
        AppObserver &observer = chain.start(DataSourceUrls{chain.server.baseUrl(), QStringLiteral("qrc:/documents/events.json"),
                                                           QStringLiteral("qrc:/documents/categories/beasts.json")});
        auto *timers = chain.open<Timers>(1, QStringLiteral("Timers"));
        QVERIFY(timers);
        // A world boss every 15 minutes: the 3 hours of the window hold at least 12 of them.
        QTRY_VERIFY(timers->cards().size() >= 12);
        QVERIFY(timers->gapLine()->isHidden());
        QSet<QString> scheduled;
        for (const EventsSection &section : observer.eventsSections.array) {
            for (const Event &event : section.segments)
                scheduled << event.name;
        }
        for (const TimerCard *card : timers->cards())
            QVERIFY2(scheduled.contains(card->occurrence().event.name), qPrintable(card->occurrence().event.name));
        QVERIFY(!withAchievementsToDo(*timers).isEmpty()); // with no progress, all of them are to do

        auto *bestiary = chain.open<Bestiary>(3, QStringLiteral("Bestiary"));
        QVERIFY(bestiary);
        QVERIFY(bestiary->tabber()->count() > 0);
        QVERIFY(!bestiary->tabber()->isHidden());
        QVERIFY(!bestiary->gapLine()->isHidden());
        QCOMPARE(bestiary->gapLine()->text(),
                 QStringLiteral("No API key yet, so every race shows locked. Enter one in Settings \u2192 API Key."));
        QVERIFY(chain.server.requests().isEmpty());
    }

    // The player saves a new key and goes straight to the timers, before the account has
    // answered: the open page takes the progress when it comes.
    void aSavedKeyShowsItsProgressAtOnce()
    {
        LoadChain chain;
        chain.server.serveInTurn(accountAchievements,
                                 {{200, "[]"}, {200, fixture("account_achievements.json"), "application/json", false, 1500}});
        chain.server.serveJson("/v2/account", R"({"id": "A-1", "name": "Rook.4821", "age": 20160000, "world": 2003,
            "created": "2015-01-01T00:00:00Z", "access": ["GuildWars2"], "guilds": [], "commander": false,
            "fractal_level": 100, "daily_ap": 5000, "monthly_ap": 600, "wvw_rank": 250})");
        Preferences &preferences = chain.settings.preferences();
        QVERIFY(preferences.setString(Settings::apiKey.key, savedKey));
        QVERIFY(preferences.setNumber(Settings::timerWindowDuration.key, 6));
        AppObserver &observer = chain.start();
        QTRY_VERIFY(!observer.eventsTimeline.events().isEmpty());

        auto *settings = chain.open<SettingsView>(6, QStringLiteral("Settings"));
        QVERIFY(settings);
        settings->press(SettingsView::ApiKey);
        Editable *editable = qobject_cast<ApiSettingsView *>(settings->currentContent())->editable();
        QTest::mouseClick(editable->editButton(), Qt::LeftButton);
        const QString newKey = QStringLiteral("F00DF00D-1111-4111-8111-111111111111");
        editable->field()->setText(newKey);
        QSignalSpy checked(editable, &Editable::checked);
        QTest::mouseClick(editable->confirmButton(), Qt::LeftButton);
        QVERIFY(checked.wait());
        QCOMPARE(preferences.apiKey(), newKey);

        auto *timers = chain.open<Timers>(1, QStringLiteral("Timers"));
        QVERIFY(timers);
        QVERIFY(withAchievementsToDo(*timers).contains("Triple Trouble"));
        // Triple Trouble's only achievement is done on this account.
        QTRY_VERIFY_WITH_TIMEOUT(!withAchievementsToDo(*timers).contains("Triple Trouble"), 15000);
        QVERIFY(withAchievementsToDo(*timers).contains("Karka Queen"));
        QCOMPARE(chain.mainWindow.findChild<ContentView *>()->page(), timers); // never reopened

        const QList<RecordedRequest> requests = withoutDailies(chain.server.requests());
        QList<QByteArray> progressKeys;
        for (const RecordedRequest &request : requests) {
            if (request.target == accountAchievements)
                progressKeys << request.header("Authorization");
        }
        QCOMPARE(progressKeys, (QList<QByteArray>{"Bearer " + savedKey.toLatin1(), "Bearer " + newKey.toLatin1()}));
        QCOMPARE(idsOf(observer.eventsAchievementsCompletition.array), (IdList{3100, 2950, 3000, 1840}));
        QCOMPARE(idsOf(observer.bestiaryCompletition.array), (IdList{6003, 6051}));
        QCOMPARE(requests.size(), 5); // the documents were not asked for again
    }

    // Once the account's progress is in, what it has done today is asked for with its key, and
    // the cards of the embedded schedule show it. (A refused key asks for nothing more: below.)
    void whatTheAccountDidTodayFollowsItsProgress()
    {
        LoadChain chain;
        chain.server.serveJson(accountWorldBosses, R"(["admiral_taidha_covington"])");
        chain.server.serveJson(accountMapChests, "[]");
        QVERIFY(chain.settings.preferences().setString(Settings::apiKey.key, savedKey));
        QVERIFY(chain.settings.preferences().setNumber(Settings::timerWindowDuration.key, 6));
        chain.start(DataSourceUrls{chain.server.baseUrl(), QStringLiteral("qrc:/documents/events.json"),
                                   QStringLiteral("qrc:/documents/categories/beasts.json")});
        QVERIFY(chain.server.waitForRequests(3));
        const QList<RecordedRequest> requests = chain.server.requests();
        QCOMPARE(requests.first().target, accountAchievements);
        QCOMPARE(QSet<QByteArray>({requests.at(1).target, requests.at(2).target}),
                 QSet<QByteArray>({accountWorldBosses, accountMapChests}));
        QCOMPARE(requests.at(1).header("Authorization"), "Bearer " + savedKey.toLatin1());

        auto *timers = chain.open<Timers>(1, QStringLiteral("Timers"));
        QVERIFY(timers);
        const auto marked = [timers] {
            QStringList names;
            for (const TimerCard *card : timers->cards()) {
                if (card->isDoneToday() && !names.contains(card->occurrence().event.name))
                    names << card->occurrence().event.name;
            }
            return names;
        };
        // Every three hours, so the six hours of the window hold one at least.
        QTRY_COMPARE(marked(), QStringList{"Admiral Taidha Covington"});
    }

    // The key changes while the old key's progress is still out: the new key is asked for
    // once the old answer is in, and its progress is what stays.
    void aKeySavedWhileTheProgressIsOutIsAskedForAfterIt()
    {
        LoadChain chain;
        chain.server.serveInTurn(accountAchievements,
                                 {{200, "[]", "application/json", false, 800},
                                  {200, fixture("account_achievements.json"), "application/json", false, 1500}});
        Preferences &preferences = chain.settings.preferences();
        QVERIFY(preferences.setString(Settings::apiKey.key, savedKey));
        AppObserver &observer = chain.start();
        QVERIFY(chain.server.waitForRequests(1));
        const QString newKey = QStringLiteral("F00DF00D-1111-4111-8111-111111111111");
        QVERIFY(preferences.setString(Settings::apiKey.key, newKey));

        QTRY_COMPARE_WITH_TIMEOUT(idsOf(observer.eventsAchievementsCompletition.array), (IdList{3100, 2950, 3000, 1840}), 15000);
        QCOMPARE(idsOf(observer.bestiaryCompletition.array), (IdList{6003, 6051}));
        QCOMPARE(observer.bestiaryGap(), LoadGap::None);
        QList<QByteArray> progressKeys;
        for (const RecordedRequest &request : chain.server.requests()) {
            if (request.target == accountAchievements)
                progressKeys << request.header("Authorization");
        }
        QCOMPARE(progressKeys, (QList<QByteArray>{"Bearer " + savedKey.toLatin1(), "Bearer " + newKey.toLatin1()}));
    }

    void anErrorObjectStopsTheChainAtTheAccount()
    {
        LoadChain chain;
        chain.server.serveJson(accountAchievements, R"({"text": "Invalid access token"})", 401);
        QVERIFY(chain.settings.preferences().setString(Settings::apiKey.key, "revoked-key"));
        AppObserver &observer = chain.start();
        QVERIFY(chain.server.waitForRequests(1));
        QTest::qWait(300);
        QCOMPARE(chain.server.targets(), QList<QByteArray>{accountAchievements});
        QVERIFY(observer.allCompletedAchievements.array.isEmpty());
        QVERIFY(observer.eventsSections.array.isEmpty());
        QVERIFY(observer.eventsTimeline.events().isEmpty());
        QCOMPARE(observer.timersGap(), LoadGap::KeyRefused);
        auto *timers = chain.open<Timers>(1, QStringLiteral("Timers"));
        QVERIFY(timers->cards().isEmpty());
        QCOMPARE(timers->gapLine()->text(), LoadGapLine::keyRefusedText);
    }

    void aBrokenScheduleLeavesNoTimelineButTheBestiaryNarrows()
    {
        LoadChain chain;
        chain.server.serveJson(eventsDocument, fixture("events_broken.json"));
        QVERIFY(chain.settings.preferences().setString(Settings::apiKey.key, "A1B2C3D4-0000-4000-8000-000000000000"));
        AppObserver &observer = chain.start();
        QTRY_COMPARE(idsOf(observer.bestiaryCompletition.array), (IdList{6003, 6051}));
        QTRY_COMPARE(observer.eventsSections.activeRequests(), 0);
        QVERIFY(observer.eventsSections.array.isEmpty());
        QVERIFY(observer.eventsTimeline.events().isEmpty());
        QVERIFY(observer.eventsAchievementsCompletition.array.isEmpty());
    }
};

QTEST_MAIN(LoadChainTest)
#include "tst_load_chain.moc"

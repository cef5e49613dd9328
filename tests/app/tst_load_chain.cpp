#include "app/app_observer.h"
#include "support/loopback_http_server.h"
#include "support/temporary_settings.h"

#include <QFile>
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
        observer = std::make_unique<AppObserver>(mainWindow, settings.preferences(), settings.secureStore(), network,
                                                 DataSourceUrls{base, base + eventsDocument, base + beastsDocument});
        return *observer;
    }

    TemporarySettings settings;
    LoopbackHttpServer server;
    QNetworkAccessManager network;
    QWidget mainWindow;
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
        QVERIFY(chain.server.waitForRequests(3));
        QVERIFY(observer.eventsTimeline.events().isEmpty());
        QVERIFY(observer.beasts.array.isEmpty());
        const QList<RecordedRequest> requests = chain.server.requests();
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
        QCOMPARE(chain.server.requests().size(), 3);
    }

    void withoutAKeyNothingIsRequested()
    {
        LoadChain chain;
        AppObserver &observer = chain.start();
        QTest::qWait(300);
        QCOMPARE(chain.server.requests().size(), 0);
        QCOMPARE(observer.allCompletedAchievements.activeRequests(), 0);
        QVERIFY(observer.eventsTimeline.events().isEmpty());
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

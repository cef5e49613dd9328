#include "timers/timer_fixtures.h"

#include "data/done_today.h"
#include "data/timeline.h"
#include "support/loopback_http_server.h"
#include "support/standard_output_capture.h"
#include "support/temporary_settings.h"
#include "timers/timers.h"
#include "timers/watched_events.h"
#include "timers/watched_events_view.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

const QByteArray worldBosses = "/v2/account/worldbosses";
const QByteArray mapChests = "/v2/account/mapchests";
const QString admiral = QStringLiteral("Admiral Taidha Covington");
const QString shatterer = QStringLiteral("The Shatterer");
const QString key = QStringLiteral("A1B2C3D4-0000-4000-8000-000000000000");

Event dailyEvent(qint64 id, const QString &name, const QString &dailyId)
{
    Event event = scheduledEvent(id, name);
    event.daily_id = dailyId;
    return event;
}

// 14 March 2024 in UTC at `time`, or the next day's.
TimelineClock utcClock(QTime time, int day = 14)
{
    return TimelineClock::fixedAt(QDateTime(QDate(2024, 3, day), time, QTimeZone::utc()));
}

QStringList namesOf(const Timers &page)
{
    QStringList names;
    for (const TimerCard *card : page.cards())
        names << card->occurrence().event.name;
    return names;
}

QStringList rowsOf(const WatchedEventsView &view)
{
    QStringList names;
    for (const QLabel *row : view.rows())
        names << row->text();
    return names;
}

} // namespace

// The account's world bosses and map chests of the day on a loopback server, the admiral
// and the shatterer two minutes apart, and the clock of the timeline that the pages read.
class DoneTodayTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_settings = std::make_unique<TemporarySettings>();
        m_server = std::make_unique<LoopbackHttpServer>();
        m_server->serveJson(worldBosses, R"(["admiral_taidha_covington"])");
        m_server->serveJson(mapChests, R"(["verdant_brink_heros_choice_chest"])");
        QVERIFY(m_settings->preferences().setString(Settings::apiKey.key, key));
        m_clock = utcClock(QTime(10, 0));
        m_gameInFront = true;
        m_timeline.rebuild(scheduleOf({{0, QStringLiteral("World Bosses"),
                                        dailyEvent(1, admiral, QStringLiteral("admiral_taidha_covington")), 601},
                                       {0, QStringLiteral("World Bosses"),
                                        dailyEvent(5, shatterer, QStringLiteral("the_shatterer")), 603}}),
                           {}, m_settings->preferences(), m_clock);
        m_doneToday = std::make_unique<DoneToday>(m_network, m_server->baseUrl(), m_settings->preferences(), m_clock,
                                                  [this] { return m_gameInFront; });
    }

    void cleanup()
    {
        m_doneToday.reset();
        m_server.reset();
    }

    void aDoneEventIsMarkedAndCanBeHidden()
    {
        WatchedEvents(m_settings->preferences()).toggle(admiral);
        WatchedEvents(m_settings->preferences()).toggle(shatterer);
        KeyboardFixture keyboard;
        Timers page(m_timeline, {}, {m_settings->preferences(), keyboard.clipboardManager(), m_network, m_doneToday.get()},
                    m_clock);
        WatchedEventsView watched(m_timeline, m_settings->preferences(), m_clock, m_doneToday.get());
        QCOMPARE(namesOf(page), (QStringList{admiral, shatterer}));
        QVERIFY(!page.cards().first()->isDoneToday());
        const QImage unmarked = page.cards().first()->grab().toImage();

        m_doneToday->fetch();
        QTRY_VERIFY(page.cards().first()->isDoneToday());
        QVERIFY(!page.cards().last()->isDoneToday());
        // The same card but for the check mark and the dimmer tint.
        QVERIFY(page.cards().first()->grab().toImage() != unmarked);
        QCOMPARE(rowsOf(watched), (QStringList{admiral, shatterer}));

        QVERIFY(m_settings->preferences().setBoolean(Settings::timerHideDoneToday.key, true));
        page.refresh();
        watched.refresh();
        QCOMPARE(namesOf(page), QStringList{shatterer});
        QCOMPARE(rowsOf(watched), QStringList{shatterer});
    }

    void theResetForgetsTheDayAndAsksAgain()
    {
        m_clock = utcClock(QTime(23, 59, 30));
        m_doneToday->fetch();
        QTRY_VERIFY(m_doneToday->isDone(dailyEvent(1, admiral, "admiral_taidha_covington")));
        QTRY_VERIFY(m_doneToday->isDone(dailyEvent(1, QStringLiteral("Verdant Brink"), "verdant_brink_heros_choice_chest")));
        m_doneToday->check();
        QCOMPARE(m_server->requests().size(), 2);

        m_server->serveJson(worldBosses, "[]");
        m_server->serveJson(mapChests, "[]");
        m_clock = utcClock(QTime(0, 0), 15);
        m_doneToday->check();
        QVERIFY(!m_doneToday->isDone(dailyEvent(1, admiral, "admiral_taidha_covington")));
        QVERIFY(m_server->waitForRequests(4));
        const QList<QByteArray> asked = m_server->targets().mid(2);
        QCOMPARE(QSet<QByteArray>(asked.cbegin(), asked.cend()), QSet<QByteArray>({worldBosses, mapChests}));
    }

    // Never more often than the API's cache renews, and only while the game is in front.
    void refreshedEveryFiveMinutesWhileTheGameIsInFront()
    {
        QSignalSpy answers(m_doneToday.get(), &DoneToday::changed);
        const auto stepTo = [this](QTime time, bool gameInFront) {
            m_clock = utcClock(time);
            m_gameInFront = gameInFront;
            m_doneToday->check();
        };
        m_doneToday->fetch();
        QTRY_COMPARE(answers.size(), 2); // one for each source
        stepTo(QTime(10, 4, 59), true);
        stepTo(QTime(10, 5), true);
        QTRY_COMPARE(answers.size(), 4);
        stepTo(QTime(10, 9, 30), true);
        stepTo(QTime(10, 20), false);
        stepTo(QTime(10, 21), true);
        QTRY_COMPARE(answers.size(), 6);
        QTest::qWait(200); // room for a request that should not come
        QCOMPARE(m_server->requests().size(), 6);
    }

    void nothingIsDoneWithoutAnAnswerOrAKey_data()
    {
        QTest::addColumn<QString>("apiKey");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");

        QTest::newRow("error object") << key << 403 << QByteArray(R"({"text": "requires scope progression"})");
        QTest::newRow("error object with 200") << key << 200 << QByteArray(R"({"text": "requires scope progression"})");
        QTest::newRow("HTML page") << key << 502 << QByteArray("<html><body>502 Bad Gateway</body></html>");
        QTest::newRow("no key") << QString() << 200 << QByteArray(R"(["admiral_taidha_covington"])");
    }

    void nothingIsDoneWithoutAnAnswerOrAKey()
    {
        QFETCH(QString, apiKey);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QVERIFY(m_settings->preferences().setString(Settings::apiKey.key, apiKey));
        m_server->serve(worldBosses, CannedResponse{status, body, "application/json", false, 0});
        m_server->serve(mapChests, CannedResponse{status, body, "application/json", false, 0});
        StandardOutputCapture output;
        m_doneToday->fetch();
        if (apiKey.isEmpty()) {
            QTest::qWait(200);
            QVERIFY(m_server->requests().isEmpty());
        } else {
            // Each source says why it has nothing, once it has given up (a 502 after its retries).
            QTRY_COMPARE_WITH_TIMEOUT(output.lines().size(), 2, 15000);
        }
        QVERIFY(!m_doneToday->isDone(dailyEvent(1, admiral, "admiral_taidha_covington")));
        QVERIFY(!m_doneToday->isDone(dailyEvent(1, QStringLiteral("Verdant Brink"), "verdant_brink_heros_choice_chest")));
    }

private:
    std::unique_ptr<TemporarySettings> m_settings;
    std::unique_ptr<LoopbackHttpServer> m_server;
    QNetworkAccessManager m_network;
    TimelineClock m_clock = utcClock(QTime(10, 0));
    bool m_gameInFront = true;
    Timeline m_timeline;
    std::unique_ptr<DoneToday> m_doneToday;
};

QTEST_MAIN(DoneTodayTest)
#include "tst_done_today.moc"

#include "timers/timer_fixtures.h"

#include "data/done_today.h"
#include "data/timeline.h"
#include "platform/desktop_notifier.h"
#include "platform/event_sound_player.h"
#include "support/loopback_http_server.h"
#include "support/standard_output_capture.h"
#include "support/temporary_settings.h"
#include "timers/recording_notifications.h"
#include "timers/reminders.h"
#include "timers/watched_events.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

const QString tequatl = QStringLiteral("Tequatl the Sunless");
const QString gatheringBody = QStringLiteral("Time to LFG · starts at 10:10 · get there by 10:00");
const QString startBody = QStringLiteral("Starting NOW · starts at 10:10 · get there by 10:00");
const QString gatheringSound = QStringLiteral("message-new-instant");
const QString startSound = QStringLiteral("alarm-clock-elapsed");

// A reminder as the service received it, with the minute of the test clock it came at.
struct Reminder {
    int minute;
    QString body;
    QString sound;
    bool replacesTheFirst;
    bool operator==(const Reminder &) const = default;
};

} // namespace

Q_DECLARE_METATYPE(Reminder)

namespace QTest {
template <>
inline char *toString(const Reminder &reminder)
{
    return qstrdup(qPrintable(QString::number(reminder.minute) + " / " + reminder.body + " / " + reminder.sound
                              + (reminder.replacesTheFirst ? " / replaces" : "")));
}
} // namespace QTest

// Tequatl watched, gathering at 10:00 and starting at 10:10 (UTC), while the test clock steps
// through that time half a minute at a time, against a notification service of the test on the
// session bus.
class RemindersTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_settings = std::make_unique<TemporarySettings>();
        WatchedEvents(m_settings->preferences()).toggle(tequatl);
        Event event = scheduledEvent(0, tequatl, 10, QStringLiteral("[&BNABAAA=]"));
        event.daily_id = QStringLiteral("tequatl_the_sunless");
        m_timeline.rebuild(scheduleOf({{20, QStringLiteral("Hardcore World Bosses"), event, 610}}), {},
                           m_settings->preferences(), m_clock);
        m_received.clear();
    }

    void cleanup()
    {
        m_reminders.reset();
        m_sounds.reset();
        m_notifier.reset();
    }

    void eachAskedMomentIsRemindedOnce_data()
    {
        QTest::addColumn<QString>("remindMe"); // empty: never chosen
        QTest::addColumn<int>("startMinute");
        QTest::addColumn<QList<Reminder>>("expected");

        const Reminder gathering{600, gatheringBody, gatheringSound, false};
        const Reminder start{610, startBody, startSound, false};
        const Reminder startReplacing{610, startBody, startSound, true};
        QTest::newRow("by default at gathering time") << QString() << 598 << QList<Reminder>{gathering};
        QTest::newRow("at start") << "start" << 598 << QList<Reminder>{start};
        QTest::newRow("both, the start replacing") << "both" << 598 << QList<Reminder>{gathering, startReplacing};
        QTest::newRow("off") << "off" << 598 << QList<Reminder>{};
        QTest::newRow("started in the gathering minute") << "gathering" << 600 << QList<Reminder>{gathering};
        QTest::newRow("started while gathering: past") << "gathering" << 601 << QList<Reminder>{};
        QTest::newRow("started while gathering, both: the start only") << "both" << 603 << QList<Reminder>{start};
    }

    void eachAskedMomentIsRemindedOnce()
    {
        QFETCH(QString, remindMe);
        QFETCH(int, startMinute);
        QFETCH(QList<Reminder>, expected);
        if (!remindMe.isEmpty())
            QVERIFY(m_settings->preferences().setString(Settings::timerRemindMe.key, remindMe));
        RecordingNotifications service;
        QVERIFY(service.isRegistered());
        QSignalSpy sounds = start(startMinute * 60);

        stepTo(612 * 60, service);
        QCOMPARE(m_received, expected);
        QCOMPARE(playedNames(sounds), soundsOf(expected)); // the service plays none itself
        for (const NotifyCall &call : service.calls()) {
            QCOMPARE(call.summary, tequatl);
            QCOMPARE(call.appName, QStringLiteral("Kettlewick"));
            QCOMPARE(call.appIcon, QStringLiteral("morrowfen.Kettlewick"));
            QCOMPARE(call.hints.value("desktop-entry").toString(), QStringLiteral("morrowfen.Kettlewick"));
        }
    }

    void aRestartInsideTheMinuteGivesNoRepeat()
    {
        QVERIFY(m_settings->preferences().setString(Settings::timerRemindMe.key, "both"));
        RecordingNotifications service;
        start(600 * 60 + 10);
        stepTo(600 * 60 + 10, service);
        QCOMPARE(m_received.size(), 1);

        cleanup();
        m_settings->reopen();
        start(600 * 60 + 40);
        stepTo(612 * 60, service);
        // The start still replaces the gathering notification of the run before.
        QCOMPARE(m_received, (QList<Reminder>{{600, gatheringBody, gatheringSound, false},
                                              {610, startBody, startSound, true}}));
    }

    // A slow service: the start comes before the gathering notification's id is back.
    void aStartBeforeTheAnswerStillReplaces()
    {
        QVERIFY(m_settings->preferences().setString(Settings::timerRemindMe.key, "both"));
        RecordingNotifications service;
        QSignalSpy sounds = start(599 * 60);
        m_clock = clockAtSecond(600 * 60);
        m_reminders->check();
        m_clock = clockAtSecond(610 * 60);
        m_reminders->check();
        QTRY_COMPARE(service.calls().size(), 2);
        QCOMPARE(service.calls().at(0).body, gatheringBody);
        QCOMPARE(service.calls().at(1).body, startBody);
        QCOMPARE(service.calls().at(1).replacesId, service.calls().at(0).id);
        QTRY_COMPARE(playedNames(sounds), (QStringList{gatheringSound, startSound}));
        QTest::qWait(200); // room for a notification that should not come
        QCOMPARE(service.calls().size(), 2);
    }

    void theSoundHintAndTheOwnSound_data()
    {
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<bool>("playSound");
        QTest::addColumn<QVariant>("soundName");
        QTest::addColumn<QVariant>("suppressSound");
        QTest::addColumn<QStringList>("played");

        QTest::newRow("a service that ignores sound hints") << QStringList{"body"} << true << QVariant(gatheringSound)
                                                            << QVariant() << QStringList{gatheringSound};
        QTest::newRow("a service that plays them") << QStringList{"body", "sound"} << true << QVariant(gatheringSound)
                                                   << QVariant() << QStringList{};
        QTest::newRow("no sound asked for") << QStringList{"body"} << false << QVariant() << QVariant(true)
                                            << QStringList{};
    }

    void theSoundHintAndTheOwnSound()
    {
        QFETCH(QStringList, capabilities);
        QFETCH(bool, playSound);
        QFETCH(QVariant, soundName);
        QFETCH(QVariant, suppressSound);
        QFETCH(QStringList, played);
        QVERIFY(m_settings->preferences().setBoolean(Settings::timerPlaySound.key, playSound));
        RecordingNotifications service(capabilities);
        QSignalSpy sounds = start(599 * 60);
        stepTo(601 * 60, service);
        QCOMPARE(service.calls().size(), 1);
        QCOMPARE(service.calls().first().hints.value("sound-name"), soundName);
        QCOMPARE(service.calls().first().hints.value("suppress-sound"), suppressSound);
        QTRY_COMPARE(sounds.size(), played.size());
        QCOMPARE(playedNames(sounds), played);
    }

    void withoutAServiceTheSoundStillPlays()
    {
        QVERIFY(m_settings->preferences().setString(Settings::timerRemindMe.key, "both"));
        StandardOutputCapture output;
        QSignalSpy sounds = start(599 * 60);
        for (int second = 599 * 60; second <= 611 * 60; second += 30) {
            m_clock = clockAtSecond(second);
            m_reminders->check();
            if (second == 600 * 60)
                QTRY_COMPARE(sounds.size(), 1);
        }
        QTRY_COMPARE(sounds.size(), 2);
        QCOMPARE(playedNames(sounds), (QStringList{gatheringSound, startSound}));
        // Played to the end on the test's device, so the theme has both sounds.
        QCOMPARE(sounds.at(0).at(1).toString(), QString());
        QCOMPARE(sounds.at(1).at(1).toString(), QString());
        const QStringList lines = output.lines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().startsWith("Desktop notifications are unavailable: "), qPrintable(lines.first()));
    }

    // What the watched-events window leaves out as done today is not announced either.
    void anEventHiddenAsDoneTodayIsNotReminded()
    {
        LoopbackHttpServer server;
        server.serveJson("/v2/account/worldbosses", R"(["tequatl_the_sunless"])");
        server.serveJson("/v2/account/mapchests", "[]");
        QVERIFY(m_settings->preferences().setString(Settings::apiKey.key, "A1B2C3D4-0000-4000-8000-000000000000"));
        QVERIFY(m_settings->preferences().setBoolean(Settings::timerHideDoneToday.key, true));
        QVERIFY(m_settings->preferences().setString(Settings::timerRemindMe.key, "both"));
        QNetworkAccessManager network;
        DoneToday doneToday(network, server.baseUrl(), m_settings->preferences(), m_clock, [] { return true; });
        doneToday.fetch();
        QTRY_VERIFY(doneToday.isHidden(m_timeline.events().first().event));
        RecordingNotifications service;
        start(598 * 60, &doneToday);
        stepTo(612 * 60, service);
        QVERIFY(m_received.isEmpty());
    }

    void anUnknownSoundIsNotFound()
    {
        EventSoundPlayer player;
        QSignalSpy finished(&player, &EventSoundPlayer::finished);
        player.play(QStringLiteral("no-such-sound-in-any-theme"));
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first().at(0).toString(), QStringLiteral("no-such-sound-in-any-theme"));
        QCOMPARE(finished.first().at(1).toString(), QStringLiteral("File or data not found"));
    }

private:
    static TimelineClock clockAtSecond(int second) { return localClock(QTime(0, 0).addSecs(second)); }

    static QStringList playedNames(const QSignalSpy &sounds)
    {
        QStringList names;
        for (const QList<QVariant> &sound : sounds)
            names << sound.at(0).toString();
        return names;
    }

    static QStringList soundsOf(const QList<Reminder> &reminders)
    {
        QStringList names;
        for (const Reminder &reminder : reminders)
            names << reminder.sound;
        return names;
    }

    QSignalSpy start(int second, const DoneToday *doneToday = nullptr)
    {
        m_clock = clockAtSecond(second);
        m_notifier = std::make_unique<DesktopNotifier>();
        m_sounds = std::make_unique<EventSoundPlayer>();
        m_reminders = std::make_unique<Reminders>(m_timeline, m_settings->preferences(), m_clock, *m_notifier,
                                                  *m_sounds, doneToday);
        return QSignalSpy(m_sounds.get(), &EventSoundPlayer::finished);
    }

    // The notification ids the application has stored as its reminders' so far.
    QList<uint> storedNotificationIds() const
    {
        QList<uint> ids;
        const QByteArray stored = m_settings->preferences().value(Settings::announcedReminders).toUtf8();
        for (const QJsonValue &entry : QJsonDocument::fromJson(stored).object())
            ids << uint(entry.toObject().value("id").toInteger());
        return ids;
    }

    // Steps the clock on from where it is, checking at every step and taking in what the service
    // received by then. A reminder is recorded in the settings the moment it is given, and has
    // reached the service, and the service's answer the application, before the next step.
    void stepTo(int lastSecond, const RecordingNotifications &service)
    {
        QSignalSpy settingChanges(&m_settings->preferences(), &Preferences::changed);
        for (int second = m_clock.now().time().msecsSinceStartOfDay() / 1000; second <= lastSecond; second += 30) {
            m_clock = clockAtSecond(second);
            const qsizetype before = service.calls().size();
            settingChanges.clear();
            m_reminders->check();
            if (!settingChanges.contains(QVariantList{QString::fromLatin1(Settings::announcedReminders.key)}))
                continue;
            QTRY_VERIFY(service.calls().size() > before);
            const NotifyCall call = service.calls().last();
            QTRY_VERIFY(storedNotificationIds().contains(call.id));
            const bool replaces = call.replacesId != 0 && call.replacesId == service.calls().first().id;
            m_received << Reminder{second / 60, call.body, call.hints.value("sound-name").toString(), replaces};
        }
        QTest::qWait(200); // room for a notification that should not come
        QCOMPARE(service.calls().size(), m_received.size());
    }

    std::unique_ptr<TemporarySettings> m_settings;
    Timeline m_timeline;
    TimelineClock m_clock = clockAtMinute(598);
    std::unique_ptr<DesktopNotifier> m_notifier;
    std::unique_ptr<EventSoundPlayer> m_sounds;
    std::unique_ptr<Reminders> m_reminders;
    QList<Reminder> m_received;
};

QTEST_GUILESS_MAIN(RemindersTest)
#include "tst_reminders.moc"

#include "data/fixtures/schedule_facts.h"
#include "data/fixtures/timeline_fixtures.h"
#include "data/record_codec.h"
#include "data/timeline_filter.h"
#include "data/timeline_renewal.h"
#include "data/timeline_rotation.h"
#include "support/temporary_settings.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>

namespace {

QString idsText(const TimelineEventRefs &events)
{
    QStringList texts;
    for (const TimelineEvent *event : events)
        texts << QString::number(event->id, 'f', 4);
    return texts.join(' ');
}

QString idsText(const QList<TimelineEvent> &events)
{
    TimelineEventRefs refs;
    for (const TimelineEvent &event : events)
        refs << &event;
    return idsText(refs);
}

// Section 3, event 12 with a lead of 10 minutes in a slot that starts at minute 600 of the
// given zone; the slot before it belongs to an event without a chat link, hidden by default.
QList<EventsSection> gatheringExample(const TimelineClock &clock)
{
    Event warmUp;
    warmUp.id = 11;
    warmUp.name = QStringLiteral("Warm-up");
    const qint64 untilTen = 600 - rotationStartMinute(clock);
    return {section(3, {warmUp, chatEvent(12, QStringLiteral("Tequatl the Sunless"), 10)}, {{11, untilTen}}, {{12, 1440}})};
}

// Partial [(1, 30)] and pattern [(2, 60), (3, 60)], all shown.
QList<EventsSection> rotationExample()
{
    return {section(0, {chatEvent(1, "Dawn"), chatEvent(2, "Day"), chatEvent(3, "Night")}, {{1, 30}}, {{2, 60}, {3, 60}})};
}

QList<EventsSection> embeddedSchedule()
{
    QFile file(QStringLiteral(":/documents/events.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return decodeArray<EventsSection>(file.readAll()).value.value_or(QList<EventsSection>{});
}

int startMinute(const TimelineEvent &occurrence)
{
    return int(std::floor(occurrence.id + double(occurrence.event.lfg.value_or(0))));
}

// Every named event of the document shown, whatever its chat link or rewards.
void showEveryNamedEvent(Preferences &preferences)
{
    QVERIFY(preferences.setBoolean(Settings::timerIsTimer.key, true));
}

QStringList shownNames(const QList<TimelineEvent> &events)
{
    QStringList names;
    for (const TimelineEvent &occurrence : events)
        names << (occurrence.event.name.isEmpty() ? QStringLiteral("(no name)") : occurrence.event.name);
    names.sort();
    names.removeDuplicates(); // one per day the timeline holds
    return names;
}

} // namespace

class TimelineTest : public QObject {
    Q_OBJECT

private slots:
    void workedExamples_data()
    {
        QTest::addColumn<int>("offsetSeconds");
        QTest::addColumn<QTime>("localTime");
        QTest::addColumn<QString>("query");
        QTest::addColumn<double>("argument");
        QTest::addColumn<QString>("expected");

        const QTime noon(12, 0);
        // The next UTC day's occurrence follows a day later.
        QTest::newRow("gathering id, UTC+2") << 7200 << noon << "occurrences" << 0.0 << "590.0312 2030.0312";
        QTest::newRow("gathering id, UTC-5") << -18000 << noon << "occurrences" << 0.0 << "590.0312 2030.0312";
        QTest::newRow("gathering id, UTC+5:30") << 19800 << noon << "occurrences" << 0.0 << "590.0312 2030.0312";
        QTest::newRow("start time") << 7200 << noon << "startTime" << 0.0 << "10:00";
        QTest::newRow("gathering time") << 7200 << noon << "lfgTime" << 0.0 << "09:50";
        QTest::newRow("UTC+1 rotation: 25 slots, the last pass at 1410 and 1470")
            << 3600 << noon << "rotation" << 0.0 << "25: 60.0001 90.0002 150.0003 … 1410.0002 1470.0003";

        QTest::newRow("listed up to its start minute 600") << 7200 << noon << "upcoming" << 600.0 << "590.0312";
        QTest::newRow("gone at 601") << 7200 << noon << "upcoming" << 601.0 << "";
        QTest::newRow("listed from 410 in a 3-hour window") << 7200 << noon << "upcoming" << 410.0 << "590.0312";
        QTest::newRow("not yet at 409") << 7200 << noon << "upcoming" << 409.0 << "";
        QTest::newRow("watched from 587 in 3 minutes") << 7200 << noon << "watched" << 587.0 << "590.0312";
        QTest::newRow("not watched at 586") << 7200 << noon << "watched" << 586.0 << "";

        QTest::newRow("UTC+2 at 01:30 counts past the day") << 7200 << QTime(1, 30) << "now" << 0.0 << "1530";
        QTest::newRow("UTC+2 at 02:30") << 7200 << QTime(2, 30) << "now" << 0.0 << "150";
        QTest::newRow("UTC-5 at 01:30") << -18000 << QTime(1, 30) << "now" << 0.0 << "90";
        QTest::newRow("UTC-5 at 18:59") << -18000 << QTime(18, 59) << "now" << 0.0 << "1139";
        QTest::newRow("UTC-5 at 19:00 counts back from 0") << -18000 << QTime(19, 0) << "now" << 0.0 << "-300";
        QTest::newRow("UTC-5 at 23:59") << -18000 << QTime(23, 59) << "now" << 0.0 << "-1";
        QTest::newRow("UTC-3:30 at 20:29") << -12600 << QTime(20, 29) << "now" << 0.0 << "1229";
        QTest::newRow("UTC-3:30 at 20:30, the rotation's start") << -12600 << QTime(20, 30) << "now" << 0.0 << "-210";
        QTest::newRow("UTC+5:30 at 04:59") << 19800 << QTime(4, 59) << "now" << 0.0 << "1739";
        QTest::newRow("UTC+5:30 at 05:00") << 19800 << QTime(5, 0) << "now" << 0.0 << "300";

        QTest::newRow("text past 1440") << 0 << noon << "text" << 1530.5 << "01:30";
        QTest::newRow("text of the day's last minute") << 0 << noon << "text" << 1439.99 << "23:59";
        QTest::newRow("text before midnight") << 0 << noon << "text" << -9.9688 << "23:50";
        QTest::newRow("text a day before midnight") << 0 << noon << "text" << -1440.0 << "00:00";
    }

    void workedExamples()
    {
        QFETCH(int, offsetSeconds);
        QFETCH(QTime, localTime);
        QFETCH(QString, query);
        QFETCH(double, argument);
        QFETCH(QString, expected);

        TemporarySettings settings;
        const Preferences &preferences = settings.preferences();
        const TimelineClock clock = clockAt(offsetSeconds, localTime);
        Timeline timeline;
        timeline.rebuild(gatheringExample(clock), {}, preferences, clock);
        const QList<TimelineEvent> &events = timeline.events();
        const QList<TimelineEvent> rotation
            = occurrences(rotationExample().at(0), TimelineFilter(preferences, {}), rotationStartMinute(clock));

        QString actual;
        if (query == "occurrences")
            actual = idsText(events);
        else if (query == "startTime")
            actual = startTime(events.value(0));
        else if (query == "lfgTime")
            actual = lfgTime(events.value(0));
        else if (query == "rotation")
            actual = QString("%1: %2 … %3").arg(rotation.size()).arg(idsText(rotation.mid(0, 3)), idsText(rotation.mid(rotation.size() - 2)));
        else if (query == "upcoming" || query == "watched")
            actual = idsText(timeline.upcomingEvents(int(argument), query == "watched", preferences));
        else if (query == "now")
            actual = QString::number(timelineNow(clock));
        else if (query == "text")
            actual = timelineText(argument);
        QCOMPARE(actual, expected);
    }

    // The views ask at timelineNow every second; no hour of any zone may fall off the rotation.
    void everyLocalHourHasUpcomingEvents_data()
    {
        QTest::addColumn<int>("offsetSeconds");
        QTest::newRow("UTC+1") << 3600;
        QTest::newRow("UTC+2") << 7200;
        QTest::newRow("UTC-5") << -18000;
        QTest::newRow("UTC+5:30") << 19800;
        QTest::newRow("UTC-9:30") << -34200;
        QTest::newRow("UTC+14") << 50400;
    }

    void everyLocalHourHasUpcomingEvents()
    {
        QFETCH(int, offsetSeconds);
        TemporarySettings settings;
        const QList<EventsSection> hourly{section(0, {chatEvent(1, "Odd hour"), chatEvent(2, "Even hour")}, {}, {{1, 60}, {2, 60}})};
        for (int quarter = 0; quarter < 96; ++quarter) {
            const TimelineClock clock = clockAt(offsetSeconds, QTime(quarter / 4, quarter % 4 * 15));
            Timeline timeline;
            timeline.rebuild(hourly, {}, settings.preferences(), clock);
            const int now = timelineNow(clock);
            QVERIFY2(!timeline.upcomingEvents(now, false, settings.preferences()).isEmpty(),
                     qPrintable(clock.now().toString(Qt::ISODate) + " is minute " + QString::number(now)));
        }
    }

    // For each section of the facts, the day's starts of each event and nothing else.
    void embeddedScheduleStartsAtTheListedMinutes_data()
    {
        QTest::addColumn<ScheduledSection>("facts");
        for (const ScheduledSection &section : scheduleFacts())
            QTest::newRow(qPrintable(section.name)) << section;
    }

    void embeddedScheduleStartsAtTheListedMinutes()
    {
        QFETCH(ScheduledSection, facts);
        TemporarySettings settings;
        showEveryNamedEvent(settings.preferences());
        Timeline timeline;
        timeline.rebuild(embeddedSchedule(), {}, settings.preferences(), clockAt(0, QTime(12, 0)));

        QMap<QString, QStringList> starts;
        QSet<QString> waypoints;
        for (const TimelineEvent &occurrence : timeline.events()) {
            const int start = startMinute(occurrence);
            if (occurrence.sectionName != facts.name || start < 0 || start >= 1440)
                continue;
            starts[occurrence.event.name] << QString::number(start);
            if (occurrence.event.chatlink)
                waypoints << *occurrence.event.chatlink;
        }
        QMap<QString, QStringList> expected;
        for (const ScheduledEvent &event : facts.events) {
            for (int start : startsOfTheDay(event))
                expected[event.name] << QString::number(start);
        }
        const auto text = [](const QMap<QString, QStringList> &byName) {
            QStringList lines;
            for (auto entry = byName.cbegin(); entry != byName.cend(); ++entry)
                lines << entry.key() + ": " + entry.value().join(' ');
            return lines.join('\n');
        };
        QCOMPARE(text(starts), text(expected));
        QCOMPARE(waypoints, QSet<QString>(facts.waypoints.cbegin(), facts.waypoints.cend()));
    }

    void everyActiveSectionIsInTheFacts()
    {
        QStringList listed;
        for (const ScheduledSection &section : scheduleFacts())
            listed << section.name;
        QStringList active;
        for (const EventsSection &section : embeddedSchedule()) {
            if (section.active)
                active << section.name;
        }
        QVERIFY(!active.isEmpty());
        listed.sort();
        active.sort();
        QCOMPARE(active, listed);
    }

    // The list the views show at the day's edges and in odd zones, against the starts that
    // the facts give for the UTC days around it.
    void upcomingListHoldsEveryStartInTheWindow_data()
    {
        QTest::addColumn<int>("offsetSeconds");
        QTest::addColumn<QTime>("localTime");
        QTest::addColumn<int>("hours");

        const QList<std::pair<int, QTime>> moments{
            {0, QTime(23, 0)},           {0, QTime(23, 30)},         {0, QTime(23, 59)},
            {-18000, QTime(18, 59)},     {-18000, QTime(19, 0)},     {-18000, QTime(21, 30)},
            {-12600, QTime(20, 29)},     {-12600, QTime(20, 30)},    {-12600, QTime(22, 45)},
            {19800, QTime(4, 59)},       {19800, QTime(5, 0)},       {19800, QTime(5, 30)},
            {19800, QTime(21, 0)},       {46800, QTime(12, 59)},     {46800, QTime(19, 0)},
            {46800, QTime(23, 59)},
        };
        for (int hours : {3, 6}) {
            for (const auto &[offsetSeconds, localTime] : moments) {
                QTest::addRow("UTC%+.1f at %s, %d h", offsetSeconds / 3600.0, qPrintable(localTime.toString("HH:mm")), hours)
                    << offsetSeconds << localTime << hours;
            }
        }
    }

    void upcomingListHoldsEveryStartInTheWindow()
    {
        QFETCH(int, offsetSeconds);
        QFETCH(QTime, localTime);
        QFETCH(int, hours);
        TemporarySettings settings;
        Preferences &preferences = settings.preferences();
        showEveryNamedEvent(preferences);
        QVERIFY(preferences.setNumber(Settings::timerWindowDuration.key, hours));
        const QList<EventsSection> schedule = embeddedSchedule();
        const QDateTime local(QDate(2026, 3, 14), localTime, QTimeZone(offsetSeconds));
        const TimelineClock clock = TimelineClock::fixedAt(local);
        Timeline timeline;
        timeline.rebuild(schedule, {}, preferences, clock);

        // Where on the UTC calendar each listed occurrence starts.
        const QDateTime nowUtc = local.toUTC();
        const int now = timelineNow(clock);
        QStringList listed;
        for (const TimelineEvent *occurrence : timeline.upcomingEvents(now, false, preferences)) {
            const QDateTime start = nowUtc.addSecs(qint64(startMinute(*occurrence) - now) * 60);
            listed << occurrence->sectionName + ": " + occurrence->event.name + " " + start.toString("yyyy-MM-dd HH:mm");
        }

        QHash<QString, qint64> leads;
        for (const EventsSection &section : schedule) {
            for (const Event &event : section.segments)
                leads.insert(section.name + ": " + event.name, event.lfg.value_or(0));
        }
        QStringList expected;
        for (const ScheduledSection &section : scheduleFacts()) {
            for (const ScheduledEvent &event : section.events) {
                const QString name = section.name + ": " + event.name;
                // Listed from its gathering minute inside the window up to its start minute.
                const QDateTime last = nowUtc.addSecs((hours * 60 + leads.value(name)) * 60);
                for (int day = -1; day <= 1; ++day) {
                    const QDateTime midnight(nowUtc.date().addDays(day), QTime(0, 0), QTimeZone::utc());
                    for (int minute : startsOfTheDay(event)) {
                        const QDateTime start = midnight.addSecs(qint64(minute) * 60);
                        if (nowUtc <= start && start <= last)
                            expected << name + " " + start.toString("yyyy-MM-dd HH:mm");
                    }
                }
            }
        }
        listed.sort();
        expected.sort();
        QVERIFY(expected.size() > 20 * hours);
        QCOMPARE(listed, expected);
    }

    void renewedOnceWhenTheDayOrTheOffsetMovesOn()
    {
        TemporarySettings settings;
        const QList<EventsSection> schedule = embeddedSchedule();
        TimelineClock clock = TimelineClock::fixedAt(QDateTime(QDate(2026, 3, 28), QTime(23, 0), QTimeZone(3600)));
        Timeline timeline;
        int rebuilds = 0;
        TimelineRenewal renewal(timeline, clock, [&] {
            ++rebuilds;
            timeline.rebuild(schedule, {}, settings.preferences(), clock);
        });
        renewal.check();
        QCOMPARE(rebuilds, 0); // no schedule yet, nothing to renew
        timeline.rebuild(schedule, {}, settings.preferences(), clock);

        const auto after = [&](const QDateTime &local) {
            clock.setNow(local);
            renewal.check();
            renewal.check();
            return rebuilds;
        };
        QCOMPARE(after(QDateTime(QDate(2026, 3, 29), QTime(0, 59), QTimeZone(3600))), 0); // a local day, not a UTC one
        QCOMPARE(after(QDateTime(QDate(2026, 3, 29), QTime(1, 0), QTimeZone(3600))), 1);  // 00:00 UTC
        QCOMPARE(after(QDateTime(QDate(2026, 3, 29), QTime(1, 30), QTimeZone(3600))), 1);
        QCOMPARE(after(QDateTime(QDate(2026, 3, 29), QTime(3, 0), QTimeZone(7200))), 2); // summer time
        QCOMPARE(timeline.builtFor(), TimelineDay::of(clock));
    }

    void filterRules_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<IdList>("doneAchievements");
        QTest::addColumn<IdList>("pendingAchievements");
        QTest::addColumn<QStringList>("expected");

        const QVariantMap noChatLinks{{"timer.isEvent", false}};
        const auto alone = [&noChatLinks](const char *key) {
            QVariantMap stored = noChatLinks;
            stored.insert(key, true);
            return stored;
        };
        QTest::newRow("defaults: chat links only, an empty one too")
            << QVariantMap{} << IdList{} << IdList{} << QStringList{"Chat link", "Empty chat link"};
        QTest::newRow("a switch of another type reads as its default")
            << QVariantMap{{"timer.isEvent", "no"}} << IdList{} << IdList{} << QStringList{"Chat link", "Empty chat link"};
        QTest::newRow("nothing at all") << noChatLinks << IdList{} << IdList{} << QStringList{};
        QTest::newRow("names, before the rewards rule")
            << alone("timer.isTimer") << IdList{} << IdList{}
            << QStringList{"Achiever", "Bare rewards", "Chat link", "Collector", "Dropper", "Empty chat link",
                           "Guaranteed", "Rewarded special", "Unrewarded special"};
        QTest::newRow("guaranteed items, an empty list too")
            << alone("timer.hasGuaranteedItems") << IdList{} << IdList{} << QStringList{"Guaranteed"};
        QTest::newRow("random drops") << alone("timer.dropsItems") << IdList{} << IdList{} << QStringList{"Dropper"};
        QTest::newRow("achievements, empty completions")
            << alone("timer.hasAchievements") << IdList{} << IdList{} << QStringList{"Achiever"};
        QTest::newRow("achievements, one of two done")
            << alone("timer.hasAchievements") << IdList{5} << IdList{6} << QStringList{"Achiever"};
        QTest::newRow("achievements, all done")
            << alone("timer.hasAchievements") << IdList{5, 6} << IdList{} << QStringList{};
        QTest::newRow("achievements, progress without done")
            << alone("timer.hasAchievements") << IdList{} << IdList{5, 6} << QStringList{"Achiever"};
        QTest::newRow("collection items")
            << alone("timer.dropsCollectionsItems") << IdList{} << IdList{} << QStringList{"Collector"};
        QTest::newRow("special events need rewards")
            << alone("timer.isSpecialEvent") << IdList{} << IdList{} << QStringList{"Rewarded special"};
    }

    void filterRules()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(IdList, doneAchievements);
        QFETCH(IdList, pendingAchievements);
        QFETCH(QStringList, expected);

        TemporarySettings settings;
        for (auto entry = stored.cbegin(); entry != stored.cend(); ++entry) {
            if (entry.value().typeId() == QMetaType::Bool)
                QVERIFY(settings.preferences().setBoolean(entry.key(), entry.value().toBool()));
            else
                QVERIFY(settings.preferences().setString(entry.key(), entry.value().toString()));
        }
        QList<AchievementCompletition> completions;
        for (qint64 id : doneAchievements)
            completions << completion(id, true);
        for (qint64 id : pendingAchievements)
            completions << completion(id, false);

        Event unnamed;
        unnamed.id = 3;
        Event emptyChatLink = chatEvent(2, "Empty chat link");
        emptyChatLink.chatlink = QString();
        const QList<Event> core{chatEvent(1, "Chat link"), emptyChatLink, unnamed,
                                rewardedEvent(4, "Guaranteed", EventRewards{{}, IdList{}, {}, {}}),
                                rewardedEvent(5, "Dropper", EventRewards{{}, {}, {}, IdList{19721}}),
                                rewardedEvent(6, "Achiever", EventRewards{IdList{5, 6}, {}, {}, {}}),
                                rewardedEvent(7, "Collector", EventRewards{{}, {}, QList<ItemForAchievement>{{70, 7}}, {}}),
                                rewardedEvent(8, "Bare rewards", EventRewards{})};
        Event unrewardedSpecial;
        unrewardedSpecial.id = 1;
        unrewardedSpecial.name = "Unrewarded special";
        const QList<Event> festival{unrewardedSpecial, rewardedEvent(2, "Rewarded special", EventRewards{})};
        QList<EventTimelineData> coreSlots;
        for (const Event &event : core)
            coreSlots << EventTimelineData{event.id, 200};
        const QList<EventsSection> sections{section(1, core, {}, coreSlots),
                                            section(2, festival, {}, {{1, 800}, {2, 800}}, "Special Events")};

        Timeline timeline;
        timeline.rebuild(sections, completions, settings.preferences(), clockAt(0, QTime(12, 0)));
        QCOMPARE(shownNames(timeline.events()), expected);
    }

    void brokenSchedulesEnd_data()
    {
        QTest::addColumn<QList<EventTimelineData>>("partial");
        QTest::addColumn<QList<EventTimelineData>>("pattern");
        QTest::addColumn<int>("expectedCount");
        QTest::addColumn<QString>("expectedFirstIds");

        QTest::newRow("empty pattern after a short partial")
            << QList<EventTimelineData>{{1, 30}} << QList<EventTimelineData>{} << 1 << "0.0001";
        QTest::newRow("unknown events still advance the clock")
            << QList<EventTimelineData>{{99, 600}} << QList<EventTimelineData>{{1, 900}, {42, 60}} << 1 << "600.0001";
        QTest::newRow("zero durations end after one pass")
            << QList<EventTimelineData>{} << QList<EventTimelineData>{{1, 0}, {2, 0}} << 2 << "0.0001 0.0002";
        QTest::newRow("a pass that moves the clock back")
            << QList<EventTimelineData>{} << QList<EventTimelineData>{{1, 30}, {2, -60}} << 2 << "0.0001 30.0002";
        QTest::newRow("a clock that would overflow")
            << QList<EventTimelineData>{{1, std::numeric_limits<qint64>::max()}} << QList<EventTimelineData>{{2, 1}}
            << 2 << "0.0001 9223372036854775808.0000";
        QTest::newRow("a day that would take months of one-minute passes")
            << QList<EventTimelineData>{{1, -100'000'000}} << QList<EventTimelineData>{{2, 1}} << 2883
            << "-99999999.9998 -99999998.9998 -99999997.9998";
    }

    void brokenSchedulesEnd()
    {
        QFETCH(QList<EventTimelineData>, partial);
        QFETCH(QList<EventTimelineData>, pattern);
        QFETCH(int, expectedCount);
        QFETCH(QString, expectedFirstIds);

        TemporarySettings settings;
        const EventsSection broken = section(0, {chatEvent(1, "One"), chatEvent(2, "Two")}, partial, pattern);
        const QList<TimelineEvent> found = occurrences(broken, TimelineFilter(settings.preferences(), {}), 0);
        QCOMPARE(found.size(), expectedCount);
        QList<TimelineEvent> sorted = found;
        std::sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return a.id < b.id; });
        QCOMPARE(idsText(sorted.mid(0, 3)), expectedFirstIds);
    }

    void rebuildTakesActiveSectionsAndSortsStably()
    {
        TemporarySettings settings;
        const EventRewards rewards{IdList{5, 6, 5}, {}, QList<ItemForAchievement>{{70, 7}}, {}};
        Event boss = chatEvent(1, "Boss");
        boss.rewards = rewards;
        EventsSection first = section(4, {boss}, {}, {{1, 760}});
        first.name = "First";
        EventsSection twin = first; // same section and event ids: equal occurrence ids
        twin.name = "Twin";
        EventsSection inactive = section(5, {rewardedEvent(1, "Hidden", EventRewards{IdList{8}, {}, {}, {}})}, {}, {{1, 60}});
        inactive.active = false;

        Timeline timeline;
        const IdList referenced = timeline.rebuild({first, inactive, twin}, {}, settings.preferences(), clockAt(0, QTime(12, 0)));
        QCOMPARE(referenced, (IdList{5, 6, 7, 5, 6, 7}));
        QStringList order;
        for (const TimelineEvent &occurrence : timeline.events())
            order << QString("%1 %2").arg(occurrence.sectionName, lfgTime(occurrence));
        QCOMPARE(order, (QStringList{"First 00:00", "Twin 00:00", "First 12:40", "Twin 12:40", // and the next UTC day
                                     "First 00:00", "Twin 00:00", "First 12:40", "Twin 12:40"}));
    }

    void upcomingEventsMatchesTheLinearFilter()
    {
        TemporarySettings settings;
        Preferences &preferences = settings.preferences();
        QRandomGenerator random(20240314);
        QList<EventsSection> sections;
        for (qint64 sectionId = 0; sectionId < 40; ++sectionId) {
            QList<Event> events;
            QList<EventTimelineData> pattern;
            for (qint64 eventId = 0; eventId < 8; ++eventId) {
                // Leads beyond the usual range, negative ones included, stress the scan's start.
                const qint64 lead = random.bounded(12) == 0 ? random.bounded(-5, 240) : random.bounded(0, 16);
                events << chatEvent(eventId, "Event", lead);
                pattern << EventTimelineData{eventId, random.bounded(1, 90)};
            }
            sections << section(sectionId, events, {{0, random.bounded(0, 45)}}, pattern);
        }
        Timeline timeline;
        timeline.rebuild(sections, {}, preferences, clockAt(3600, QTime(12, 0)));
        QVERIFY(timeline.events().size() > 1000);

        for (const double hours : {0.0, 0.5, 3.0, 24.0}) {
            QVERIFY(preferences.setNumber(Settings::timerWindowDuration.key, hours));
            QVERIFY(preferences.setNumber(Settings::timerWatchedWindowDuration.key, hours * 5));
            for (int minutes = -300; minutes <= 1800; minutes += 1 + random.bounded(7)) {
                QCOMPARE(timeline.upcomingEvents(minutes, false, preferences),
                         linearUpcoming(timeline, minutes, false, preferences));
                QCOMPARE(timeline.upcomingEvents(minutes, true, preferences),
                         linearUpcoming(timeline, minutes, true, preferences));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TimelineTest)
#include "tst_timeline.moc"

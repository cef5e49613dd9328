// The timeline's per-tick window query and its rebuild, on the embedded schedule and on one
// fifty times larger. The query is paired, round by round, with the straightforward scan that
// gives the same answer the same way (reading the window, testing every occurrence, handing
// out references); the rebuild with copying the finished timeline once, the least any
// rebuild must do.

#include "app/preferences.h"
#include "data/fixtures/timeline_fixtures.h"
#include "data/record_codec.h"
#include "data/timeline_clock.h"
#include "support/temporary_settings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int rounds = 15;

// Nanoseconds per call of `work`, over `calls` calls.
double nanosecondsPerCall(int calls, const std::function<void(int)> &work)
{
    QElapsedTimer timer;
    timer.start();
    for (int call = 0; call < calls; ++call)
        work(call);
    return double(timer.nsecsElapsed()) / calls;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs `measured` and `floor` alternately, `rounds` times; the medians of each and of their ratio.
struct Paired {
    double measured;
    double floor;
    double ratio;
};
Paired paired(int calls, const std::function<void(int)> &measured, const std::function<void(int)> &floor)
{
    QList<double> measuredTimes, floorTimes, ratios;
    for (int round = 0; round < rounds; ++round) {
        floorTimes << nanosecondsPerCall(calls, floor);
        measuredTimes << nanosecondsPerCall(calls, measured);
        ratios << measuredTimes.last() / floorTimes.last();
    }
    return {median(measuredTimes), median(floorTimes), median(ratios)};
}

// The same rotations over and over, so the occurrences lie where real ones do (section ids
// repeat, which the stable sort keeps apart by document order).
QList<EventsSection> enlarged(const QList<EventsSection> &sections, int times)
{
    QList<EventsSection> copies;
    for (int copy = 0; copy < times; ++copy) {
        for (EventsSection section : sections) {
            section.name += QStringLiteral(" %1").arg(copy);
            copies << section;
        }
    }
    return copies;
}

void report(const char *title, const QList<EventsSection> &sections, const Preferences &preferences)
{
    const TimelineClock clock = TimelineClock::system();
    const int firstMinute = rotationStartMinute(clock);
    Timeline timeline;
    timeline.rebuild(sections, {}, preferences, clock);
    volatile qsizetype sink = 0;

    // Every minute the views can ask at, both windows: the same references in the same order.
    for (int minute = firstMinute - 60; minute < firstMinute + 1440; ++minute) {
        for (const bool watched : {false, true}) {
            if (timeline.upcomingEvents(minute, watched, preferences) != linearUpcoming(timeline, minute, watched, preferences))
                qFatal("%s: the query and the scan differ at minute %d", title, minute);
        }
    }

    const Paired query = paired(
        2000, [&](int call) { sink = timeline.upcomingEvents(firstMinute + call % 1440, false, preferences).size(); },
        [&](int call) { sink = linearUpcoming(timeline, firstMinute + call % 1440, false, preferences).size(); });
    const Paired rebuild = paired(
        5,
        [&](int) {
            Timeline rebuilt;
            sink = rebuilt.rebuild(sections, {}, preferences, clock).size();
        },
        [&](int) {
            QList<TimelineEvent> copy = timeline.events();
            copy.detach();
            sink = copy.size();
        });
    std::printf("%s: %lld sections, %lld occurrences\n", title, qlonglong(sections.size()),
                qlonglong(timeline.events().size()));
    std::printf("  upcomingEvents %10.1f us, linear scan %10.1f us: %.1fx faster (target >= 10x on 50x)\n",
                query.measured / 1000, query.floor / 1000, 1 / query.ratio);
    std::printf("  rebuild        %10.2f ms, one copy   %10.2f ms: ratio %.1f (target <= 20 ms on 50x)\n",
                rebuild.measured / 1e6, rebuild.floor / 1e6, rebuild.ratio);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QFile document(QStringLiteral(":/documents/events.json"));
    if (!document.open(QIODevice::ReadOnly))
        qFatal("the embedded schedule is missing");
    const DecodeResult<QList<EventsSection>> decoded = decodeArray<EventsSection>(document.readAll());
    if (!decoded.ok())
        qFatal("the embedded schedule does not decode: %s", qPrintable(decoded.error));

    TemporarySettings settings;
    report("embedded schedule", *decoded.value, settings.preferences());
    report("synthetic schedule, 50 times larger", enlarged(*decoded.value, 50), settings.preferences());
    return 0;
}

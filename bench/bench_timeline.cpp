// The timeline's rebuild and its per-tick window query, on the embedded schedule and on one
// fifty times larger, each as a ratio to the straightforward query: reading the window and
// testing every occurrence of the day, as the views' one-second ticks would without the index.

#include "app/preferences.h"
#include "data/fixtures/timeline_fixtures.h"
#include "data/record_codec.h"
#include "support/temporary_settings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <functional>

namespace {

// Nanoseconds per call, repeating the work for at least a fifth of a second.
double nanosecondsPerCall(const std::function<void(int)> &work)
{
    QElapsedTimer timer;
    timer.start();
    int calls = 0;
    while (timer.elapsed() < 200)
        work(calls++);
    return double(timer.nsecsElapsed()) / calls;
}

QList<EventsSection> enlarged(const QList<EventsSection> &sections, int times)
{
    QList<EventsSection> copies;
    for (int copy = 0; copy < times; ++copy) {
        for (EventsSection section : sections) {
            section.id += 100 * copy;
            section.name += QStringLiteral(" %1").arg(copy);
            copies << section;
        }
    }
    return copies;
}

void report(const char *title, const QList<EventsSection> &sections, const Preferences &preferences)
{
    const TimelineClock clock = TimelineClock::system();
    Timeline timeline;
    timeline.rebuild(sections, {}, preferences, clock);
    volatile qsizetype sink = 0;

    const double linear = nanosecondsPerCall([&](int call) {
        const double window = preferences.value(Settings::timerWindowDuration) * 60;
        sink = linearUpcoming(timeline, call % 1440, window).size();
    });
    const double settingRead = nanosecondsPerCall([&](int) { sink = qsizetype(preferences.value(Settings::timerWindowDuration)); });
    const double query = nanosecondsPerCall([&](int call) { sink = timeline.upcomingEvents(call % 1440, false, preferences).size(); });
    const double rebuild = nanosecondsPerCall([&](int) {
        Timeline rebuilt;
        sink = rebuilt.rebuild(sections, {}, preferences, clock).size();
    });
    std::printf("%s: %lld sections, %lld occurrences\n", title, qlonglong(sections.size()), qlonglong(timeline.events().size()));
    std::printf("  linear window filter (baseline)  %10.1f us\n", linear / 1000);
    std::printf("  of which reading the window      %10.1f us   ratio %.3f\n", settingRead / 1000, settingRead / linear);
    std::printf("  upcomingEvents                   %10.1f us   ratio %.3f\n", query / 1000, query / linear);
    std::printf("  rebuild                          %10.1f us   ratio %.3f\n", rebuild / 1000, rebuild / linear);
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

// The timers page's cost beside the game: the CPU time of one tick with 60 cards shown,
// and what the page costs over a minute of idling with its one-second tick, each against a
// baseline measured in the same run (an empty tick; a bare widget with an empty one-second
// timer). The page is shown offscreen and every tick's repaint is included.

#include "timers/timer_fixtures.h"

#include "data/timeline.h"
#include "support/temporary_settings.h"
#include "timers/timers.h"
#include "ui/gw2_text_field.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QNetworkAccessManager>

#include <sys/resource.h>

#include <cstdio>
#include <functional>
#include <limits>

namespace {

constexpr int cardsShown = 60;
constexpr int rounds = 5;
constexpr int idleSeconds = 10; // per round, scaled to a minute
const QSize pageSize{640, 560};

// User and system CPU time of this process so far, in microseconds.
qint64 cpuMicroseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto micros = [](const timeval &time) { return qint64(time.tv_sec) * 1000000 + time.tv_usec; };
    return micros(usage.ru_utime) + micros(usage.ru_stime);
}

// CPU microseconds per call of `tick`, each followed by the event processing a timer's
// tick would get (layout and repaint). The best of a few rounds, since other work on the
// machine only ever adds to it.
double cpuPerTick(const std::function<void(int)> &tick, int ticks)
{
    double best = std::numeric_limits<double>::max();
    for (int round = 0; round < rounds; ++round) {
        const qint64 start = cpuMicroseconds();
        for (int index = 0; index < ticks; ++index) {
            tick(index);
            QCoreApplication::processEvents();
        }
        best = std::min(best, double(cpuMicroseconds() - start) / ticks);
    }
    return best;
}

void runEventLoop(std::chrono::milliseconds duration)
{
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
}

// CPU milliseconds per minute while the event loop idles for `seconds`, once what was just
// shown has been laid out and painted.
double cpuPerMinuteIdling(int seconds)
{
    runEventLoop(std::chrono::milliseconds(500));
    const qint64 start = cpuMicroseconds();
    runEventLoop(std::chrono::seconds(seconds));
    return double(cpuMicroseconds() - start) / 1000.0 * 60.0 / seconds;
}

// Sixty occurrences, one every three minutes from minute 601, each with a chat link, all
// four rewards and its own section colour; with minute 600 and the default window of three
// hours all sixty are shown.
QList<EventsSection> sixtyEvents()
{
    QList<Placement> placements;
    for (int index = 0; index < cardsShown + 1; ++index) {
        Event event = scheduledEvent(index % 90 + 1, QStringLiteral("World boss %1").arg(index + 1), 2);
        EventRewards rewards;
        rewards.items = IdList{19721};
        rewards.random_items = IdList{68063};
        rewards.achievements = IdList{1392};
        rewards.items_for_achievements = QList<ItemForAchievement>{{86183, 4201}};
        event.rewards = rewards;
        event.bg = IdList{40 + index * 3, 90, 140};
        placements << Placement{index % 5, QStringLiteral("Section %1").arg(index % 5), event, 603 + 3 * index};
    }
    std::stable_sort(placements.begin(), placements.end(),
                     [](const Placement &left, const Placement &right) { return left.sectionId < right.sectionId; });
    return scheduleOf(placements);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TemporarySettings settings;
    KeyboardFixture keyboard;
    QNetworkAccessManager network;
    TimelineClock clock = clockAtMinute(600);
    Timeline timeline;
    timeline.rebuild(sixtyEvents(), {}, settings.preferences(), clock);

    Timers page(timeline, {}, {settings.preferences(), keyboard.clipboardManager(), network}, clock);
    page.resize(pageSize);
    // As in the overlay, whose windows never take the keyboard unless the player clicks in.
    page.setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    page.setAttribute(Qt::WA_ShowWithoutActivating);
    page.show();
    QCoreApplication::processEvents();
    if (page.cards().size() != cardsShown)
        qFatal("expected %d cards, the page shows %lld", cardsShown, qlonglong(page.cards().size()));

    const int ticks = 1000;
    const double emptyTick = cpuPerTick([](int) {}, ticks);
    const double steadyTick = cpuPerTick([&page](int) { page.refresh(); }, ticks);
    // Between minutes 600 and 604 the first card leaves and a sixty-first joins, and back.
    const TimelineClock later = clockAtMinute(604);
    const TimelineClock earlier = clock;
    const double changingTick = cpuPerTick(
        [&](int index) {
            clock = index % 2 == 0 ? later : earlier;
            page.refresh();
        },
        ticks / 10);
    clock = earlier;
    page.refresh();

    std::printf("timers page, %d cards shown, one tick (CPU time, repaint included)\n", cardsShown);
    std::printf("  empty tick (baseline)                    %8.1f us\n", emptyTick);
    std::printf("  tick, nothing changes                    %8.1f us   ratio %.1f\n", steadyTick, steadyTick / emptyTick);
    std::printf("  tick, one card leaves and one joins      %8.1f us   ratio %.1f\n", changingTick,
                changingTick / emptyTick);

    // Idle: the page with its own one-second tick against a bare widget with an empty one,
    // taking turns, the best round of each.
    QWidget bare;
    bare.resize(pageSize);
    QTimer emptyTimer;
    QObject::connect(&emptyTimer, &QTimer::timeout, &bare, [] {});
    double bareIdle = std::numeric_limits<double>::max();
    double pageIdle = std::numeric_limits<double>::max();
    double typingIdle = std::numeric_limits<double>::max();
    for (int round = 0; round < 2; ++round) {
        page.hide();
        bare.show();
        emptyTimer.start(std::chrono::seconds(1));
        bareIdle = std::min(bareIdle, cpuPerMinuteIdling(idleSeconds));
        emptyTimer.stop();
        bare.hide();
        page.show();
        pageIdle = std::min(pageIdle, cpuPerMinuteIdling(idleSeconds));
        // A click into the search field gives it the keyboard, and its cursor blinks.
        page.searchField()->setFocus(Qt::MouseFocusReason);
        typingIdle = std::min(typingIdle, cpuPerMinuteIdling(idleSeconds));
        page.searchField()->clearFocus();
    }

    std::printf("idle over a minute with the one-second tick (best of 2 x %d s, scaled to 60 s)\n", idleSeconds);
    std::printf("  bare widget, empty 1 s timer (baseline)  %8.2f ms CPU per minute\n", bareIdle);
    const auto line = [bareIdle](const char *what, double idle) {
        std::printf("  %-40s %8.2f ms CPU per minute   ratio %.1f   (%.3f %% of a core)\n", what, idle,
                    idle / std::max(bareIdle, 0.001), idle / 600.0);
    };
    line("timers page, 60 cards", pageIdle);
    line("the same, cursor blinking in the search", typingIdle);
    return 0;
}

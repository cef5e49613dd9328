// The timers page on a morning of the embedded schedule, the watched-events panel in its
// three colours, its window empty and full with and without a compositor, and the timer
// settings page.
#include "snapshot_registry.h"

#include "timers/timer_fixtures.h"
#include "data/timeline.h"
#include "timers/timer_settings_view.h"
#include "timers/timers.h"
#include "timers/watched_events.h"
#include "timers/watched_events_view.h"
#include "ui/seamless_window.h"

namespace {

// 07:47 in Central Europe: the groups for Tequatl and Dragon's End gather since 07:45, the
// other bosses of 08:00 gather from 07:50 on.
const TimelineClock &morning()
{
    static const TimelineClock clock = localClock(QTime(7, 47), 3600);
    return clock;
}

KeyboardFixture &keyboard()
{
    static KeyboardFixture fixture;
    return fixture;
}

QWidget *timersPage(SnapshotContext &context)
{
    static Timeline timeline;
    timeline.rebuild(embeddedSchedule(), {}, context.preferences(), morning());
    WatchedEvents(context.preferences()).toggle(QStringLiteral("Tequatl the Sunless"));
    return new Timers(timeline, {}, {context.preferences(), keyboard().clipboardManager(), context.network()},
                      morning());
}

Event watchedEvent(qint64 id, const QString &name, std::optional<qint64> lfg)
{
    Event event;
    event.id = id;
    event.name = name;
    event.lfg = lfg;
    return event;
}

// Minute 600 with the watched window of 3 minutes: one row of each colour. Tequatl starts
// within the minute, the Shatterer's group gathers, the Claw of Jormag gathers next.
QWidget *watchedPanel(SnapshotContext &context)
{
    static const TimelineClock tenOClock = clockAtMinute(600);
    EventsSection section;
    section.id = 0;
    section.name = QStringLiteral("World Bosses");
    section.active = true;
    section.segments = {watchedEvent(1, QStringLiteral("Tequatl the Sunless"), 3),
                        watchedEvent(2, QStringLiteral("The Shatterer"), 3),
                        watchedEvent(3, QStringLiteral("Claw of Jormag"), {}), watchedEvent(4, {}, {})};
    section.sequences.partial = {{4, 600}, {1, 1}, {2, 1}, {3, 1440}};
    context.preferences().setBoolean(Settings::timerIsTimer.key, true);
    static Timeline timeline;
    timeline.rebuild({section}, {}, context.preferences(), tenOClock);
    context.preferences().remove(Settings::timerIsTimer.key);
    context.preferences().setString(Settings::watchedEvents.key,
                                    WatchedEvents::encode({QStringLiteral("Tequatl the Sunless"),
                                                           QStringLiteral("The Shatterer"),
                                                           QStringLiteral("Claw of Jormag")}));
    return new WatchedEventsView(timeline, context.preferences(), tenOClock);
}

// The window as the overlay has it: 250 x 60, vacant while nothing is due. Without a
// compositor it paints its dark backdrop, and an empty one is not on screen at all.
std::function<QWidget *(SnapshotContext &)> watchedWindow(bool compositing, bool empty)
{
    return [compositing, empty](SnapshotContext &context) -> QWidget * {
        auto *view = static_cast<WatchedEventsView *>(watchedPanel(context));
        if (empty)
            context.preferences().setString(Settings::watchedEvents.key, WatchedEvents::encode({}));
        auto *window = new SeamlessWindow(view, true, false, QRectF(0, 0, 250, 60), compositing);
        window->setFixedSize(250, 60);
        window->setVacant(view->isEmpty());
        QObject::connect(view, &WatchedEventsView::emptinessChanged, window, &SeamlessWindow::setVacant);
        return window;
    };
}

const SnapshotRegistration page{{QStringLiteral("timers.page"), {640, 560}, timersPage}};

// No schedule arrived this run: the line in place of the list.
const SnapshotRegistration withoutSchedule{{QStringLiteral("timers.noschedule"), {640, 560}, [](SnapshotContext &context) {
    static const Timeline empty;
    auto *page = new Timers(empty, {}, {context.preferences(), keyboard().clipboardManager(), context.network()}, morning());
    page->showProgress({}, LoadGap::NoAnswer);
    return static_cast<QWidget *>(page);
}}};
// The window is 250 points wide; here it is tall enough for the three rows (the stage adds 16 around).
const SnapshotRegistration watched{{QStringLiteral("timers.watched"), {282, 110}, watchedPanel}};
const QSize windowStage{282, 92};
// The overlay shows the window itself; the stage showing its children does not ask it.
void showAsTheOverlayDoes(QWidget *window) { window->show(); }
const SnapshotRegistration watchedFull{{QStringLiteral("timers.watched_window.full"), windowStage, watchedWindow(true, false), showAsTheOverlayDoes}};
const SnapshotRegistration watchedFullOpaque{
    {QStringLiteral("timers.watched_window.full.no_compositor"), windowStage, watchedWindow(false, false),
     showAsTheOverlayDoes}};
const SnapshotRegistration watchedEmpty{{QStringLiteral("timers.watched_window.empty"), windowStage, watchedWindow(true, true), showAsTheOverlayDoes}};
const SnapshotRegistration watchedEmptyOpaque{
    {QStringLiteral("timers.watched_window.empty.no_compositor"), windowStage, watchedWindow(false, true),
     showAsTheOverlayDoes}};
const SnapshotRegistration settings{{QStringLiteral("timers.settings"), {560, 480}, [](SnapshotContext &context) {
                                         return new TimerSettingsView(context.preferences(), [] {});
                                     }}};

} // namespace

#include "data/timeline.h"

#include "app/preferences.h"
#include "data/timeline_clock.h"
#include "data/timeline_filter.h"
#include "data/timeline_rotation.h"

#include <algorithm>
#include <cmath>

namespace {

double leadMinutes(const TimelineEvent &occurrence)
{
    return double(occurrence.event.lfg.value_or(0));
}

// timelineNow keeps east of UTC the minutes before the hour of the offset on the previous
// UTC day, which can start up to an hour before the rotation does.
constexpr qint64 earliestNowBeforeRotation = 60;

} // namespace

TimelineDay TimelineDay::of(const TimelineClock &clock)
{
    const QDateTime now = clock.now();
    return {now.toUTC().date(), rotationStartMinute(now)};
}

IdList Timeline::rebuild(const QList<EventsSection> &sections, const QList<AchievementCompletition> &completions,
                         const Preferences &preferences, const TimelineClock &clock)
{
    m_events.clear();
    m_builtFor = TimelineDay::of(clock);
    const qint64 rotationStart = m_builtFor->offsetMinutes;
    const TimelineFilter filter(preferences, completions);
    IdList referenced;
    QList<SlotOccurrence> found; // in document order
    for (const EventsSection &section : sections) {
        if (!section.active)
            continue;
        appendOccurrencesBetween(section, filter, rotationStart, rotationStart - earliestNowBeforeRotation,
                                 rotationStart + 2 * 1440, found);
        referenced.append(achievementIds(section));
    }
    // The small records are sorted, and each occurrence is copied out of the schedule once.
    std::stable_sort(found.begin(), found.end(),
                     [](const SlotOccurrence &left, const SlotOccurrence &right) { return left.id < right.id; });
    m_events.reserve(found.size());
    for (const SlotOccurrence &occurrence : std::as_const(found))
        m_events.append(TimelineEvent{occurrence.id, *occurrence.event, occurrence.section->name});
    m_longestLead = 0;
    for (const TimelineEvent &occurrence : std::as_const(m_events))
        m_longestLead = std::max(m_longestLead, leadMinutes(occurrence));
    return referenced;
}

TimelineEventRefs Timeline::upcomingEvents(int minutes, bool watched, const Preferences &preferences) const
{
    const double window = watched ? preferences.value(Settings::timerWatchedWindowDuration)
                                  : preferences.value(Settings::timerWindowDuration) * 60;
    const double now = minutes;
    const double end = window + now + 1.0;
    // Sorted by id, so only ids between "now less the longest lead" and the window's end can
    // qualify; the minute of margin keeps rounding from ever excluding one that does.
    const auto first = std::upper_bound(m_events.begin(), m_events.end(), now - m_longestLead - 1.0,
                                        [](double id, const TimelineEvent &occurrence) { return id < occurrence.id; });
    const auto last = std::lower_bound(first, m_events.end(), end,
                                       [](const TimelineEvent &occurrence, double id) { return occurrence.id < id; });
    TimelineEventRefs upcoming;
    upcoming.reserve(last - first);
    for (auto occurrence = first; occurrence != last; ++occurrence) {
        if (occurrence->id + leadMinutes(*occurrence) > now && occurrence->id < end)
            upcoming.append(&*occurrence);
    }
    return upcoming;
}

QString timelineText(double minute)
{
    const double minuteOfDayOrBefore = std::fmod(std::floor(minute), 1440.0); // exact, in (-1440, 1440)
    const int minuteOfDay = int(minuteOfDayOrBefore < 0 ? minuteOfDayOrBefore + 1440 : minuteOfDayOrBefore);
    return QString::asprintf("%02d:%02d", minuteOfDay / 60, minuteOfDay % 60);
}

QString startTime(const TimelineEvent &event)
{
    return timelineText(event.id + leadMinutes(event));
}

QString lfgTime(const TimelineEvent &event)
{
    return timelineText(event.id);
}

#include "data/timeline_rotation.h"

#include "data/timeline_clock.h"
#include "data/timeline_filter.h"

#include <QHash>
#include <QSet>
#include <QtNumeric>

namespace {

constexpr qint64 minutesPerDay = 1440;

// Walks one section's slots, collecting the occurrences of the events that the filter shows.
class RotationWalk {
public:
    RotationWalk(const EventsSection &section, const TimelineFilter &filter, qint64 startMinute)
        : m_section(section), m_filter(filter), m_minute(startMinute)
    {
        for (const Event &event : section.segments) {
            if (!m_events.contains(event.id)) // a slot names the first event with its id
                m_events.insert(event.id, &event);
        }
    }

    // Handles the slot and advances the clock; false when the clock cannot advance any more.
    bool visit(const EventTimelineData &slot)
    {
        const Event *event = m_events.value(slot.eventId);
        if (event && m_filter.shows(*event, m_section))
            m_found.append(occurrence(*event, slot.eventId));
        return !qAddOverflow(m_minute, slot.durationMinutes, &m_minute);
    }

    qint64 minute() const { return m_minute; }
    QList<TimelineEvent> found() const { return m_found; }

private:
    TimelineEvent occurrence(const Event &event, qint64 eventId) const
    {
        const double id = double(eventId) / 10000
            + (double(m_section.id) / 100 + (double(m_minute) - double(event.lfg.value_or(0))));
        return TimelineEvent{id, event, m_section.name};
    }

    const EventsSection &m_section;
    const TimelineFilter &m_filter;
    QHash<qint64, const Event *> m_events;
    qint64 m_minute;
    QList<TimelineEvent> m_found;
};

} // namespace

QList<TimelineEvent> occurrences(const EventsSection &section, const QList<AchievementCompletition> &completions,
                                 const Preferences &preferences, const TimelineClock &clock)
{
    const TimelineFilter filter(preferences, completions);
    RotationWalk walk(section, filter, rotationStartMinute(clock));
    for (const EventTimelineData &slot : section.sequences.partial) {
        if (!walk.visit(slot))
            return walk.found();
    }
    const QList<EventTimelineData> &pattern = section.sequences.pattern;
    // With positive durations a day never needs this many; broken ones must not run away.
    const qint64 patternSlotLimit = 2 * minutesPerDay + pattern.size();
    qint64 patternSlots = 0;
    while (!pattern.isEmpty()) {
        const qint64 passStart = walk.minute();
        for (const EventTimelineData &slot : pattern) {
            if (!walk.visit(slot))
                return walk.found();
        }
        patternSlots += pattern.size();
        const bool dayFilled = rotationStartMinute(clock) + minutesPerDay < walk.minute();
        if (dayFilled || walk.minute() <= passStart || patternSlots > patternSlotLimit)
            break;
    }
    return walk.found();
}

IdList achievementIds(const EventsSection &section)
{
    IdList ids;
    QSet<qint64> seen;
    const auto collect = [&](qint64 id) {
        if (!seen.contains(id)) {
            seen.insert(id);
            ids.append(id);
        }
    };
    for (const Event &event : section.segments) {
        if (!event.rewards)
            continue;
        for (qint64 id : event.rewards->achievements.value_or(IdList{}))
            collect(id);
        for (const ItemForAchievement &item : event.rewards->items_for_achievements.value_or(QList<ItemForAchievement>{}))
            collect(item.a);
    }
    return ids;
}

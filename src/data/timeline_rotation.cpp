#include "data/timeline_rotation.h"

#include "data/timeline_filter.h"

#include <QHash>
#include <QSet>
#include <QtNumeric>

#include <limits>

namespace {

constexpr qint64 minutesPerDay = 1440;

// The whole days in `minutes`, rounded down, so that minutes before the first day count in
// the day before it.
qint64 wholeDays(qint64 minutes)
{
    return minutes >= 0 ? minutes / minutesPerDay : -((-minutes + minutesPerDay - 1) / minutesPerDay);
}

// Walks one day's slots of a section, collecting the occurrences that start in
// [first, last] of the events that the filter shows.
class RotationWalk {
public:
    RotationWalk(const EventsSection &section, const TimelineFilter &filter, qint64 startMinute, qint64 first,
                 qint64 last, QList<SlotOccurrence> &found)
        : m_section(section), m_filter(filter), m_minute(startMinute), m_first(first), m_last(last), m_found(found)
    {
        for (const Event &event : section.segments) {
            if (!m_events.contains(event.id)) // a slot names the first event with its id
                m_events.insert(event.id, &event);
        }
    }

    // Handles the slot and advances the clock; false when the walk is over: the clock
    // cannot advance any more, or it has passed the last start wanted.
    bool visit(const EventTimelineData &slot)
    {
        if (m_minute >= m_first) {
            const Event *event = m_events.value(slot.eventId);
            if (event && m_filter.shows(*event, m_section))
                m_found.append(occurrence(*event, slot.eventId));
        }
        return !qAddOverflow(m_minute, slot.durationMinutes, &m_minute) && m_minute <= m_last;
    }

    // One day: the partial slots, then whole passes of the pattern until the day is filled.
    void walkDay()
    {
        const qint64 dayEnd = m_minute + minutesPerDay;
        for (const EventTimelineData &slot : m_section.sequences.partial) {
            if (!visit(slot))
                return;
        }
        const QList<EventTimelineData> &pattern = m_section.sequences.pattern;
        // With positive durations a day never needs this many; broken ones must not run away.
        const qint64 patternSlotLimit = 2 * minutesPerDay + pattern.size();
        qint64 patternSlots = 0;
        while (!pattern.isEmpty()) {
            const qint64 passStart = m_minute;
            for (const EventTimelineData &slot : pattern) {
                if (!visit(slot))
                    return;
            }
            patternSlots += pattern.size();
            if (dayEnd < m_minute || m_minute <= passStart || patternSlots > patternSlotLimit)
                return;
        }
    }

private:
    SlotOccurrence occurrence(const Event &event, qint64 eventId) const
    {
        const double id = double(eventId) / 10000
            + (double(m_section.id) / 100 + (double(m_minute) - double(event.lfg.value_or(0))));
        return SlotOccurrence{id, &event, &m_section};
    }

    const EventsSection &m_section;
    const TimelineFilter &m_filter;
    QHash<qint64, const Event *> m_events;
    qint64 m_minute;
    qint64 m_first;
    qint64 m_last;
    QList<SlotOccurrence> &m_found;
};

} // namespace

QList<TimelineEvent> occurrences(const EventsSection &section, const TimelineFilter &filter, qint64 rotationStart)
{
    QList<SlotOccurrence> found;
    RotationWalk(section, filter, rotationStart, std::numeric_limits<qint64>::min(),
                 std::numeric_limits<qint64>::max(), found)
        .walkDay();
    QList<TimelineEvent> occurrences;
    occurrences.reserve(found.size());
    for (const SlotOccurrence &occurrence : std::as_const(found))
        occurrences.append(TimelineEvent{occurrence.id, *occurrence.event, section.name});
    return occurrences;
}

void appendOccurrencesBetween(const EventsSection &section, const TimelineFilter &filter, qint64 rotationStart,
                              qint64 from, qint64 to, QList<SlotOccurrence> &found)
{
    for (qint64 day = wholeDays(from - rotationStart); rotationStart + day * minutesPerDay < to; ++day) {
        const qint64 dayStart = rotationStart + day * minutesPerDay;
        // A day's last pass may run into the next day, whose own rotation holds those starts.
        RotationWalk(section, filter, dayStart, std::max(from, dayStart), std::min(to, dayStart + minutesPerDay) - 1,
                     found)
            .walkDay();
    }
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

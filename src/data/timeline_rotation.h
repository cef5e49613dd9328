#pragma once

#include "data/records.h"

class TimelineFilter;

// One UTC day's occurrences of the section, in slot order: the partial slots once from
// `rotationStart` (the minute of that day's 00:00 UTC), then whole passes of the pattern
// until the day is filled, the last pass possibly running past it. Broken rotations end
// early instead of running away: a slot naming no event only advances the clock, and an
// empty pattern, a pass that does not move the clock forward, a clock that would overflow
// or more pattern slots than two days of one-minute slots end the rotation.
QList<TimelineEvent> occurrences(const EventsSection &section, const TimelineFilter &filter, qint64 rotationStart);

// An occurrence as the walk finds it: its id and what it points at in the schedule, which
// stays put while a rebuild sorts them and makes each a TimelineEvent once.
struct SlotOccurrence {
    double id;
    const Event *event;
    const EventsSection *section;
};

// Appends the occurrences that start in [from, to), in slot order, each from the rotation
// of its own UTC day (the days' rotations start at `rotationStart` plus whole days), so a
// list that crosses 00:00 UTC goes on with the next day's partial slots.
void appendOccurrencesBetween(const EventsSection &section, const TimelineFilter &filter, qint64 rotationStart,
                              qint64 from, qint64 to, QList<SlotOccurrence> &found);

// The distinct achievement ids that the section's event rewards reference, first seen first.
IdList achievementIds(const EventsSection &section);

#pragma once

#include "data/records.h"

class Preferences;
class TimelineClock;

// The section's occurrences of the day, in slot order: the partial slots once from the
// local time of 00:00 UTC, then whole passes of the pattern until the day is filled.
// The filter settings are read at every call. Broken rotations end early instead of
// running away: a slot naming no event only advances the clock, and an empty pattern,
// a pass that does not move the clock forward, a clock that would overflow or more
// pattern slots than two days of one-minute slots end the rotation.
QList<TimelineEvent> occurrences(const EventsSection &section, const QList<AchievementCompletition> &completions,
                                 const Preferences &preferences, const TimelineClock &clock);

// The distinct achievement ids that the section's event rewards reference, first seen first.
IdList achievementIds(const EventsSection &section);

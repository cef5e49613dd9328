#pragma once

#include "data/records.h"

#include <QDate>

#include <optional>

class Preferences;
class TimelineClock;

// The UTC day and the local zone's offset that a timeline's minutes were computed for; once
// either moves on, the timeline must be rebuilt.
struct TimelineDay {
    QDate utcDate;
    int offsetMinutes = 0;

    static TimelineDay of(const TimelineClock &clock);
    friend bool operator==(const TimelineDay &, const TimelineDay &) = default;
};

// Occurrences handed out by reference: they point into the timeline and hold until its
// next rebuild, so a view uses them within its tick (and copies what it keeps).
using TimelineEventRefs = QList<const TimelineEvent *>;

// The occurrences of every shown event from shortly before the local time of today's
// 00:00 UTC to the end of the next UTC day, sorted by id (gathering minute plus the
// section/event fraction), so that every window the views ask for from `timelineNow` is
// whole, across 00:00 UTC too. A plain value: a rebuild replaces all of it.
class Timeline {
public:
    const QList<TimelineEvent> &events() const { return m_events; }
    // The day it was last built for; none before the first rebuild.
    std::optional<TimelineDay> builtFor() const { return m_builtFor; }

    // Replaces the events by the occurrences of the active sections, sorted stably by id, and
    // returns the achievement ids those sections reference (one list per section, appended).
    IdList rebuild(const QList<EventsSection> &sections, const QList<AchievementCompletition> &completions,
                   const Preferences &preferences, const TimelineClock &clock);

    // The occurrences that start after `minutes` and gather before the end of the shown
    // window ("timer.windowDuration", hours) or of the watched one ("timer.watchedWindowDuration",
    // minutes), in timeline order. The window is read at every call.
    TimelineEventRefs upcomingEvents(int minutes, bool watched, const Preferences &preferences) const;

private:
    QList<TimelineEvent> m_events;
    double m_longestLead = 0; // the largest lfg, which bounds how far back a start can reach
    std::optional<TimelineDay> m_builtFor;
};

// "HH:MM" of a minute on the timeline scale, wrapped into the day: 1530.5 is 01:30, and a
// minute before the local midnight shows the previous evening (-10 is 23:50).
QString timelineText(double minute);
QString startTime(const TimelineEvent &event); // of id + lfg
QString lfgTime(const TimelineEvent &event);   // of id

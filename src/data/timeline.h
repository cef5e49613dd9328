#pragma once

#include "data/records.h"

class Preferences;
class TimelineClock;

// The day's occurrences of every shown event, sorted by id (gathering minute plus the
// section/event fraction). A plain value: a rebuild replaces all of it.
class Timeline {
public:
    const QList<TimelineEvent> &events() const { return m_events; }

    // Replaces the events by the occurrences of the active sections, sorted stably by id, and
    // returns the achievement ids those sections reference (one list per section, appended).
    IdList rebuild(const QList<EventsSection> &sections, const QList<AchievementCompletition> &completions,
                   const Preferences &preferences, const TimelineClock &clock);

    // The occurrences that start after `minutes` and gather before the end of the shown
    // window ("timer.windowDuration", hours) or of the watched one ("timer.watchedWindowDuration",
    // minutes), in timeline order. The window is read at every call.
    QList<TimelineEvent> upcomingEvents(int minutes, bool watched, const Preferences &preferences) const;

private:
    QList<TimelineEvent> m_events;
    double m_longestLead = 0; // the largest lfg, which bounds how far back a start can reach
};

// "HH:MM" of a minute on the timeline scale, wrapped into the day: 1530.5 is 01:30, and a
// minute before the local midnight shows the previous evening (-10 is 23:50).
QString timelineText(double minute);
QString startTime(const TimelineEvent &event); // of id + lfg
QString lfgTime(const TimelineEvent &event);   // of id

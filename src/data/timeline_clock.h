#pragma once

#include <QDateTime>

#include <optional>

// Where the timeline reads the local time and the local zone's offset from UTC. The
// product follows the user's current zone and the real time; tests pin both.
class TimelineClock {
public:
    static TimelineClock system();
    // Always reads `localDateTime`, in the zone it carries.
    static TimelineClock fixedAt(const QDateTime &localDateTime);

    // The current local date and time; its offsetFromUtc() is the zone's offset now.
    QDateTime now() const;

private:
    explicit TimelineClock(std::optional<QDateTime> fixedNow);

    std::optional<QDateTime> m_fixedNow;
};

// Minute of the timeline scale at which the day's rotation starts: the local time of 00:00 UTC.
int rotationStartMinute(const TimelineClock &clock);

// The current whole minute on the timeline scale. Before the hour of the zone's offset the
// local clock still shows the previous UTC day, so those minutes count past 1440.
int timelineNow(const TimelineClock &clock = TimelineClock::system());

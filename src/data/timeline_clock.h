#pragma once

#include <QDateTime>

#include <optional>

// Where the timeline reads the local time and the local zone's offset from UTC. The
// product follows the user's current zone and the real time; tests pin both.
class TimelineClock {
public:
    static TimelineClock system();
    // Always reads `localDateTime`, in the zone it carries, until it is set anew.
    static TimelineClock fixedAt(const QDateTime &localDateTime);
    void setNow(const QDateTime &localDateTime) { m_fixedNow = localDateTime; }

    // The current local date and time; its offsetFromUtc() is the zone's offset now.
    QDateTime now() const;

private:
    explicit TimelineClock(std::optional<QDateTime> fixedNow);

    std::optional<QDateTime> m_fixedNow;
};

// Minute of the timeline scale at which the day's rotation starts: the local time of 00:00 UTC.
int rotationStartMinute(const QDateTime &now);
int rotationStartMinute(const TimelineClock &clock);

// The current whole minute on the timeline scale, which covers one UTC day from the local
// time of its 00:00. East of UTC the local clock shows the previous UTC day before the hour
// of the offset, so those minutes count past 1440; west of UTC it shows the next UTC day from
// the local time of its 00:00 (1440 + offset), so those minutes count back from the offset
// (UTC-5 at 20:00 is -240, UTC-3:30 at 20:30 is -210).
int timelineNow(const TimelineClock &clock = TimelineClock::system());

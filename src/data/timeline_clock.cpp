#include "data/timeline_clock.h"

TimelineClock::TimelineClock(std::optional<QDateTime> fixedNow)
    : m_fixedNow(std::move(fixedNow))
{
}

TimelineClock TimelineClock::system()
{
    return TimelineClock(std::nullopt);
}

TimelineClock TimelineClock::fixedAt(const QDateTime &localDateTime)
{
    return TimelineClock(localDateTime);
}

QDateTime TimelineClock::now() const
{
    return m_fixedNow ? *m_fixedNow : QDateTime::currentDateTime();
}

int rotationStartMinute(const QDateTime &now)
{
    return now.offsetFromUtc() / 60;
}

int rotationStartMinute(const TimelineClock &clock)
{
    return rotationStartMinute(clock.now());
}

int timelineNow(const TimelineClock &clock)
{
    const QDateTime now = clock.now();
    const int hour = now.time().hour();
    const int minutes = hour * 60 + now.time().minute();
    const int offsetHours = now.offsetFromUtc() / 3600;
    if (hour < offsetHours)
        return minutes + 1440;
    if (minutes >= 1440 + rotationStartMinute(now))
        return minutes - 1440;
    return minutes;
}

#include "data/timeline_renewal.h"

#include "data/timeline.h"
#include "data/timeline_clock.h"

#include <chrono>

TimelineRenewal::TimelineRenewal(const Timeline &timeline, const TimelineClock &clock, std::function<void()> rebuild,
                                 QObject *parent)
    : QObject(parent), m_timeline(timeline), m_clock(clock), m_rebuild(std::move(rebuild))
{
    // The timeline covers the next UTC day as well, so a late check only matters for an
    // offset change, and ten seconds of that is not worth a wake-up per second.
    m_timer.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &TimelineRenewal::check);
    m_timer.start(std::chrono::seconds(10));
}

void TimelineRenewal::check()
{
    const std::optional<TimelineDay> builtFor = m_timeline.builtFor();
    if (builtFor && *builtFor != TimelineDay::of(m_clock))
        m_rebuild();
}

#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class Timeline;
class TimelineClock;

// Keeps a timeline that runs for days right: once the UTC day or the local zone's offset
// (daylight saving) has moved on since the timeline was built, it asks for one rebuild.
// A timeline never built (no schedule yet) is left alone.
class TimelineRenewal : public QObject {
    Q_OBJECT
public:
    TimelineRenewal(const Timeline &timeline, const TimelineClock &clock, std::function<void()> rebuild,
                    QObject *parent = nullptr);

    // What the timer runs; rebuilds when the timeline's day is not today's.
    void check();

private:
    const Timeline &m_timeline;
    const TimelineClock &m_clock;
    std::function<void()> m_rebuild;
    QTimer m_timer;
};

#include "input/event_loop_watch.h"

#include <QFile>

#include <algorithm>

namespace {

// Nanoseconds this thread has spent on a run queue, waiting for a processor (the second
// figure of its schedstat).
qint64 queuedNanoseconds()
{
    QFile schedstat(QStringLiteral("/proc/thread-self/schedstat"));
    if (!schedstat.open(QIODevice::ReadOnly))
        return 0;
    return schedstat.readAll().split(' ').value(1).toLongLong();
}

} // namespace

EventLoopWatch::EventLoopWatch()
{
    m_tick.setInterval(5);
    QObject::connect(&m_tick, &QTimer::timeout, &m_tick, [this] { turned(); });
    m_queuedAtTurn = queuedNanoseconds();
    m_sinceTurn.start();
    m_tick.start();
}

qint64 EventLoopWatch::longestWait() const
{
    return std::max(m_longestWaitNanoseconds, waitSinceTurn(queuedNanoseconds())) / 1000000;
}

qint64 EventLoopWatch::waitSinceTurn(qint64 queued) const
{
    return m_sinceTurn.nsecsElapsed() - (queued - m_queuedAtTurn);
}

void EventLoopWatch::turned()
{
    const qint64 queued = queuedNanoseconds();
    m_longestWaitNanoseconds = std::max(m_longestWaitNanoseconds, waitSinceTurn(queued));
    m_sinceTurn.restart();
    m_queuedAtTurn = queued;
}

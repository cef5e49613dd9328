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

void EventLoopWatch::turned()
{
    const qint64 queued = queuedNanoseconds();
    const qint64 sinceTurn = m_sinceTurn.nsecsElapsed();
    m_sinceTurn.restart();
    m_longestWaitNanoseconds = std::max(m_longestWaitNanoseconds, sinceTurn - (queued - m_queuedAtTurn));
    m_queuedAtTurn = queued;
}

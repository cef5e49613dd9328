#pragma once

#include <QElapsedTimer>
#include <QTimer>

// How long the event loop of this thread went without a turn while watched, leaving out
// the time the thread was ready to run but waited for a processor: a loaded machine keeps
// a runnable thread waiting, which says nothing of the code it runs.
class EventLoopWatch {
public:
    EventLoopWatch();

    // The longest wait between two turns so far, the one still going on included (work done
    // before the loop's first turn counts too), in milliseconds.
    qint64 longestWait() const;

private:
    qint64 waitSinceTurn(qint64 queued) const;
    void turned();

    QTimer m_tick;
    QElapsedTimer m_sinceTurn;
    qint64 m_queuedAtTurn = 0;
    qint64 m_longestWaitNanoseconds = 0;
};

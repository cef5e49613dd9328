#pragma once

#include <QList>
#include <QtGlobal>

// A process and all its descendants (the web helper, the engine's own processes), read
// from /proc at one moment. Memory is counted as each process's proportional share (PSS)
// and its private dirty pages, so pages the processes share are counted once, not summed.
struct ProcessTree {
    QList<qint64> processIds; // the root first
    qint64 residentKilobytes = 0;     // summed RSS, for reference only
    qint64 proportionalKilobytes = 0; // summed PSS
    qint64 privateDirtyKilobytes = 0;
    qint64 cpuNanoseconds = 0; // time on a CPU of every thread so far, from schedstat

    static ProcessTree of(qint64 rootProcessId);
};

// Writes every dirty file page back: a binary linked moments ago sits dirty in the page
// cache until then, and its pages would count as its process's private dirty memory.
void writeBackPageCache();

// The median of values (-1 for none).
qint64 median(QList<qint64> values);
double medianOf(QList<double> values);

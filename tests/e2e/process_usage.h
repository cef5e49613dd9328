#pragma once

#include <QtGlobal>

// What a process and its helper processes (the web engine's zygote and renderers, all its
// descendants) use at this moment, read from /proc.
struct ProcessUsage {
    qint64 ownResidentKilobytes = 0;
    qint64 helpersResidentKilobytes = 0;
    double cpuSeconds = 0; // user and system time so far, helpers included

    qint64 residentKilobytes() const { return ownResidentKilobytes + helpersResidentKilobytes; }

    static ProcessUsage of(qint64 processId);
};

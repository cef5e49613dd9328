#include "e2e/process_usage.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <optional>

#include <unistd.h>

namespace {

struct ProcessStat {
    qint64 parent = 0;
    double cpuSeconds = 0;
    qint64 residentKilobytes = 0;
};

// /proc/<pid>/stat: the name may hold spaces, so the fields are counted from its closing parenthesis.
std::optional<ProcessStat> statOf(const QString &processId)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(processId));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray line = file.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    // After the name: state (3), parent (4), ..., user time (14), system time (15), ..., resident pages (24).
    const auto field = [&fields](int number) { return fields.value(number - 3).toLongLong(); };
    static const double ticksPerSecond = double(sysconf(_SC_CLK_TCK));
    static const qint64 pageKilobytes = sysconf(_SC_PAGESIZE) / 1024;
    return ProcessStat{field(4), double(field(14) + field(15)) / ticksPerSecond, field(24) * pageKilobytes};
}

} // namespace

ProcessUsage ProcessUsage::of(qint64 processId)
{
    QHash<qint64, ProcessStat> processes;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isProcess = false;
        const qint64 id = entry.toLongLong(&isProcess);
        if (const auto stat = isProcess ? statOf(entry) : std::nullopt)
            processes.insert(id, *stat);
    }
    ProcessUsage usage;
    const ProcessStat own = processes.value(processId);
    usage.ownResidentKilobytes = own.residentKilobytes;
    usage.cpuSeconds = own.cpuSeconds;
    QList<qint64> parents{processId};
    while (!parents.isEmpty()) {
        const qint64 parent = parents.takeFirst();
        for (auto process = processes.cbegin(); process != processes.cend(); ++process) {
            if (process->parent != parent)
                continue;
            usage.helpersResidentKilobytes += process->residentKilobytes;
            usage.cpuSeconds += process->cpuSeconds;
            parents.append(process.key());
        }
    }
    return usage;
}

#include "process_tree.h"

#include <QDir>
#include <QFile>

#include <algorithm>

#include <unistd.h>

namespace {

QByteArray readProcFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

qint64 field(const QByteArray &text, const QByteArray &name)
{
    for (const QByteArray &line : text.split('\n')) {
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

QList<qint64> childrenOf(qint64 processId)
{
    QList<qint64> children;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(processId));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        for (const QByteArray &child : readProcFile(tasks.filePath(task + "/children")).split(' ')) {
            if (!child.trimmed().isEmpty())
                children.append(child.trimmed().toLongLong());
        }
    }
    return children;
}

qint64 cpuNanosecondsOf(qint64 processId)
{
    qint64 total = 0;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(processId));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        total += readProcFile(tasks.filePath(task + "/schedstat")).split(' ').first().toLongLong();
    return total;
}

} // namespace

ProcessTree ProcessTree::of(qint64 rootProcessId)
{
    ProcessTree tree;
    QList<qint64> pending{rootProcessId};
    while (!pending.isEmpty()) {
        const qint64 processId = pending.takeFirst();
        const QByteArray rollup = readProcFile(QStringLiteral("/proc/%1/smaps_rollup").arg(processId));
        if (rollup.isEmpty())
            continue; // gone meanwhile
        tree.processIds.append(processId);
        tree.residentKilobytes += field(rollup, "Rss:");
        tree.proportionalKilobytes += field(rollup, "Pss:");
        tree.privateDirtyKilobytes += field(rollup, "Private_Dirty:");
        tree.cpuNanoseconds += cpuNanosecondsOf(processId);
        pending.append(childrenOf(processId));
    }
    return tree;
}

void writeBackPageCache()
{
    sync();
}

qint64 median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values.at(values.size() / 2);
}

double medianOf(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values.at(values.size() / 2);
}

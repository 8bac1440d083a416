#pragma once

#include "support/file_contents.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>
#include <QString>
#include <QTest>

#include <algorithm>
#include <signal.h>

namespace velto::testing {

// Whether a process still runs (a zombie that nobody reaped counts as gone).
inline bool isAlive(qint64 pid)
{
    if (::kill(pid_t(pid), 0) != 0)
        return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray fields = stat.readAll();
    const qsizetype state = fields.lastIndexOf(')') + 2;
    return state < fields.size() && fields.at(state) != 'Z';
}

// The process ids a stand-in tool wrote into `pidLog`, several to a line.
inline QList<qint64> announcedProcesses(const QString& pidLog)
{
    QList<qint64> pids;
    for (const QString& line : fileLines(pidLog)) {
        for (const QString& pid : line.split(u' ', Qt::SkipEmptyParts))
            pids << pid.toLongLong();
    }
    return pids;
}

// Whether every process in `pids` is gone, giving the system a moment to end those just
// killed.
inline bool allGone(const QList<qint64>& pids)
{
    return QTest::qWaitFor([&] { return std::none_of(pids.begin(), pids.end(), isAlive); }, 5000);
}

// The processes started by `pid`, and theirs, as they run now.
inline QList<qint64> descendantsOf(qint64 pid)
{
    QHash<qint64, QList<qint64>> children;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool isNumber = false;
        const qint64 child = entry.toLongLong(&isNumber);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!isNumber || !stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1)
            children[fields.at(1).toLongLong()] << child;
    }
    QList<qint64> found;
    QList<qint64> parents{pid};
    while (!parents.isEmpty()) {
        const QList<qint64> next = children.value(parents.takeFirst());
        found << next;
        parents << next;
    }
    return found;
}

// Whether every process in `pids` ends within `milliseconds`.
inline bool allGoneWithin(const QList<qint64>& pids, int milliseconds)
{
    return QTest::qWaitFor([&] { return std::none_of(pids.begin(), pids.end(), isAlive); },
                           milliseconds);
}

} // namespace velto::testing

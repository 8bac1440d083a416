#pragma once

#include "support/file_contents.h"

#include <QFile>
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

} // namespace velto::testing

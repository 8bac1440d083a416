#include "platform/process_identity.h"

#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <optional>
#include <unistd.h>

#ifdef Q_OS_MACOS
#include <sys/sysctl.h>
#endif

namespace velto {

std::optional<quint64> startTimeOf(qint64 pid)
{
    if (pid <= 0 || (::kill(pid_t(pid), 0) != 0 && errno == ESRCH))
        return std::nullopt;
#if defined(Q_OS_LINUX)
    // Field 22 of /proc/<pid>/stat, counted after the command name, which may itself hold
    // spaces and parentheses and so ends at the last ')'.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt; // it ended between the two looks
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    // After the name: state is field 3, start time field 22.
    if (fields.size() > 19)
        return fields.at(19).toULongLong();
    return 0;
#elif defined(Q_OS_MACOS)
    int query[] = {CTL_KERN, KERN_PROC, KERN_PROC_PID, int(pid)};
    kinfo_proc info{};
    size_t size = sizeof info;
    if (::sysctl(query, 4, &info, &size, nullptr, 0) != 0 || size == 0)
        return std::nullopt;
    const timeval started = info.kp_proc.p_starttime;
    return quint64(started.tv_sec) * 1000000u + quint64(started.tv_usec);
#else
    return 0;
#endif
}

ProcessIdentity currentProcess()
{
    static const ProcessIdentity self{QSysInfo::machineHostName(), qint64(::getpid()),
                                      startTimeOf(::getpid()).value_or(0)};
    return self;
}

bool hasEnded(const ProcessIdentity& process)
{
    if (process.host != QSysInfo::machineHostName())
        return false;
    const std::optional<quint64> started = startTimeOf(process.pid);
    return !started || (process.startTime != 0 && *started != 0 && *started != process.startTime);
}

} // namespace velto

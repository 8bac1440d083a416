#pragma once

#include <QString>

#include <optional>

namespace velto {

// A process told apart from any later one that gets its number: the host it runs on, its
// process id and the time it started (in the system's own unit; 0 where it cannot be read).
struct ProcessIdentity {
    QString host;
    qint64 pid = 0;
    quint64 startTime = 0;

    friend bool operator==(const ProcessIdentity&, const ProcessIdentity&) = default;
};

// This process.
ProcessIdentity currentProcess();

// The start time of process `pid` on this host; none when no such process runs.
std::optional<quint64> startTimeOf(qint64 pid);

// Whether the process is known to have ended: it ran on this host and no process with its
// id runs, or the one that does started at another time. A process of another host is
// never known to have ended.
bool hasEnded(const ProcessIdentity& process);

} // namespace velto

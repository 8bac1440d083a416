#pragma once

#include <QCoroTask>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace velto {

class RunCancellation;

// A program that could not be started; what() carries the system's reason.
class ProcessStartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ProcessOutput {
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::NormalExit;
    QByteArray standardOutput;
    QByteArray standardError;

    bool succeeded() const { return exitStatus == QProcess::NormalExit && exitCode == 0; }
};

// Starts `process` (program and arguments already set) and waits until it runs or has
// failed to start; false on failure, with the reason in process.errorString(). QCoro's own
// start would wait forever for a program that cannot be started: it misses a start that
// failed before it began to wait. No QCoro release we could read (0.8 to 0.10) changes that.
QCoro::Task<bool> startProcess(QProcess& process, QIODevice::OpenMode mode);

// Prepares the program `process` is about to start as a child that never outlives this
// process, however it ends (a crash, kill -9, a closed terminal): on Linux the kernel kills
// the child when its parent dies (PR_SET_PDEATHSIG); on macOS a small watchdog forked by the
// child does the same. ExifTool in stay-open mode would otherwise wait for input forever.
// The child also leads a process group of its own, so that ending it ends whatever it
// started too (a wrapper script and its tool), and a terminal's Ctrl-C reaches only this
// application, which then stops its work in order.
void startAsOwnedChild(QProcess& process);

// Ends a program started in its own process group, and everything in that group, at once.
// Only a cancelled run does this; otherwise programs are always left to finish.
void endProcessGroup(QProcess& process);

// Runs a program directly (no shell) with the application's environment and working
// directory, in its own process group, waiting without a time limit until it exits.
// Throws ProcessStartError when it cannot be started. When `cancellation` is asked to
// stop the run meanwhile, the program is ended and RunCancelled is thrown.
QCoro::Task<ProcessOutput> runProcess(QString program, QStringList arguments,
                                      const RunCancellation* cancellation = nullptr);

} // namespace velto

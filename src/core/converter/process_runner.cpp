#include "converter/process_runner.h"

#include "platform/next_emission.h"
#include "run/run_cancellation.h"

#include <signal.h>
#include <unistd.h>

#if defined(Q_OS_LINUX)
#include <sys/prctl.h>
#elif defined(Q_OS_MACOS)
#include <sys/event.h>
#endif

namespace velto {
namespace {

#if defined(Q_OS_MACOS)
// Runs in the child between fork and exec, so it only makes system calls. The child forks
// a watchdog that waits for whichever ends first, the parent or the child; when it is the
// parent, the watchdog kills the child. The watchdog closes every descriptor it inherited,
// so the child's pipes end when the child does, and it shares the child's process group,
// so ending the group ends it too. (Written for macOS, where no PR_SET_PDEATHSIG exists;
// it is not built or tested on Linux.)
void watchParent(pid_t parent)
{
    const pid_t child = ::getpid();
    if (::fork() != 0)
        return; // the child goes on to its program (or no watchdog could be made)
    for (int descriptor = ::getdtablesize() - 1; descriptor >= 0; --descriptor)
        ::close(descriptor);
    const int queue = ::kqueue();
    struct kevent watched[2];
    EV_SET(&watched[0], uintptr_t(parent), EVFILT_PROC, EV_ADD | EV_ONESHOT, NOTE_EXIT, 0, nullptr);
    EV_SET(&watched[1], uintptr_t(child), EVFILT_PROC, EV_ADD | EV_ONESHOT, NOTE_EXIT, 0, nullptr);
    if (queue < 0)
        ::_exit(0);
    if (::kevent(queue, &watched[0], 1, nullptr, 0, nullptr) != 0) {
        // The parent is gone already.
        ::kill(child, SIGKILL);
        ::_exit(0);
    }
    if (::kevent(queue, &watched[1], 1, nullptr, 0, nullptr) != 0)
        ::_exit(0); // the child is gone already
    struct kevent fired;
    if (::kevent(queue, nullptr, 0, &fired, 1, nullptr) == 1 && pid_t(fired.ident) == parent)
        ::kill(child, SIGKILL);
    ::_exit(0);
}
#endif

} // namespace

void startAsOwnedChild(QProcess& process)
{
    const pid_t parent = ::getpid();
    process.setChildProcessModifier([parent] {
        ::setpgid(0, 0);
#if defined(Q_OS_LINUX)
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The parent may have died between the fork and the line above.
        if (::getppid() != parent)
            ::_exit(127);
#elif defined(Q_OS_MACOS)
        watchParent(parent);
#else
        Q_UNUSED(parent);
#endif
    });
}

void endProcessGroup(QProcess& process)
{
    const qint64 leader = process.processId();
    if (leader > 0)
        ::kill(-pid_t(leader), SIGKILL);
    process.kill();
}

QCoro::Task<bool> startProcess(QProcess& process, QIODevice::OpenMode mode)
{
    process.start(mode);
    while (process.state() == QProcess::Starting)
        co_await nextEmission(&process, &QProcess::stateChanged);
    // A program that started and already ended counts as started.
    co_return process.state() == QProcess::Running || process.error() != QProcess::FailedToStart;
}

QCoro::Task<ProcessOutput> runProcess(QString program, QStringList arguments,
                                      const RunCancellation* cancellation)
{
    if (cancellation && cancellation->isCancelled())
        throw RunCancelled();
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    startAsOwnedChild(process);
    // Nothing is ever sent to a one-shot run; a closed input also keeps a tool that
    // unexpectedly asks for input from waiting forever.
    process.setStandardInputFile(QProcess::nullDevice());
    const bool started = co_await startProcess(process, QIODevice::ReadOnly);
    if (!started) {
        throw ProcessStartError(
            QStringLiteral("%1: %2").arg(program, process.errorString()).toStdString());
    }
    if (cancellation) {
        QObject::connect(cancellation, &RunCancellation::cancelled, &process,
                         [&process] { endProcessGroup(process); });
        if (cancellation->isCancelled())
            endProcessGroup(process);
    }
    if (process.state() != QProcess::NotRunning)
        co_await nextEmission(&process, &QProcess::finished);
    if (cancellation && cancellation->isCancelled())
        throw RunCancelled();

    ProcessOutput output;
    output.exitCode = process.exitCode();
    output.exitStatus = process.exitStatus();
    output.standardOutput = process.readAllStandardOutput();
    output.standardError = process.readAllStandardError();
    co_return output;
}

} // namespace velto

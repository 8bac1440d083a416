#include "converter/process_runner.h"

#include "platform/next_emission.h"
#include "run/run_cancellation.h"

#include <signal.h>
#include <unistd.h>

namespace velto {

void startInOwnProcessGroup(QProcess& process)
{
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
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
    startInOwnProcessGroup(process);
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

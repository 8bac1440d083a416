#include "services/process_runner.h"

#include "platform/next_emission.h"

namespace velto {

QCoro::Task<bool> startProcess(QProcess& process, QIODevice::OpenMode mode)
{
    process.start(mode);
    while (process.state() == QProcess::Starting)
        co_await nextEmission(&process, &QProcess::stateChanged);
    // A program that started and already ended counts as started.
    co_return process.state() == QProcess::Running || process.error() != QProcess::FailedToStart;
}

QCoro::Task<ProcessOutput> runProcess(QString program, QStringList arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // Nothing is ever sent to a one-shot run; a closed input also keeps a tool that
    // unexpectedly asks for input from waiting forever.
    process.setStandardInputFile(QProcess::nullDevice());
    const bool started = co_await startProcess(process, QIODevice::ReadOnly);
    if (!started) {
        throw ProcessStartError(
            QStringLiteral("%1: %2").arg(program, process.errorString()).toStdString());
    }
    if (process.state() != QProcess::NotRunning)
        co_await nextEmission(&process, &QProcess::finished);

    ProcessOutput output;
    output.exitCode = process.exitCode();
    output.exitStatus = process.exitStatus();
    output.standardOutput = process.readAllStandardOutput();
    output.standardError = process.readAllStandardError();
    co_return output;
}

} // namespace velto

#pragma once

#include <QCoroTask>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace velto {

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
// start would wait forever for a program that cannot be started.
QCoro::Task<bool> startProcess(QProcess& process, QIODevice::OpenMode mode);

// Runs a program directly (no shell) with the application's environment and working
// directory, waiting without a time limit until it exits. Throws ProcessStartError when
// it cannot be started.
QCoro::Task<ProcessOutput> runProcess(QString program, QStringList arguments);

} // namespace velto

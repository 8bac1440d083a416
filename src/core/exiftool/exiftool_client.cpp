#include "exiftool/exiftool_client.h"

#include "converter/process_runner.h"
#include "exiftool/exiftool_arguments.h"
#include "platform/logging.h"
#include "platform/next_emission.h"

#include <QStringDecoder>

#include <chrono>

namespace velto {
namespace {

const QStringList kStayOpenArguments{QStringLiteral("-stay_open"), QStringLiteral("true"),
                                     QStringLiteral("-@"), QStringLiteral("-")};
const QByteArray kLeaveStayOpen = QByteArrayLiteral("-stay_open\nfalse\n");
const QString kReadyLine = QStringLiteral("{ready}");
const QString kMarkerPrefix = QStringLiteral("READY_");

// Complete lines taken off the front of `buffer`.
QList<QByteArray> takeLines(QByteArray& buffer)
{
    QList<QByteArray> lines;
    qsizetype end;
    while ((end = buffer.indexOf('\n')) >= 0) {
        lines << buffer.left(end);
        buffer.remove(0, end + 1);
    }
    return lines;
}

} // namespace

ExifToolClient::ExifToolClient(ExifToolLocator& locator, AnswerLimit limit, QObject* parent)
    : QObject(parent), m_locator(locator), m_limit(limit), m_answerTimer(new QTimer(this))
{
    m_answerTimer->setSingleShot(true);
    connect(m_answerTimer, &QTimer::timeout, this, [this] {
        m_answerTimedOut = true;
        endAtOnce();
    });
}

ExifToolClient::~ExifToolClient()
{
    if (m_process && m_process->state() != QProcess::NotRunning) {
        // A dispose under way waits on the process's signals; it must not be resumed on a
        // client that is gone.
        m_process->disconnect();
        // QProcess kills a running child when destroyed; let ExifTool finish instead (a
        // dispose under way has asked it already).
        if (!m_disposing)
            m_process->write(kLeaveStayOpen);
        m_process->waitForFinished(-1);
    }
}

QCoro::Task<> ExifToolClient::start()
{
    const auto guard = co_await m_batchLock.acquire();
    co_await startLocked();
}

QCoro::Task<> ExifToolClient::startLocked()
{
    if (m_started)
        co_return;
    const QString program = m_locator.resolveExifToolPath();
    auto process = std::make_unique<QProcess>();
    connect(process.get(), &QProcess::readyReadStandardOutput, this,
            &ExifToolClient::readStandardOutput);
    connect(process.get(), &QProcess::readyReadStandardError, this,
            &ExifToolClient::readStandardError);
    connect(process.get(), &QProcess::finished, this, [this] {
        readStandardOutput();
        readStandardError();
        emit outputChanged();
    });
    m_stdoutPartial.clear();
    m_stderrPartial.clear();
    m_stdoutLines.clear();
    m_stderrLines.clear();

    process->setProgram(program);
    process->setArguments(kStayOpenArguments);
    startAsOwnedChild(*process);
    const bool started = co_await startProcess(*process, QIODevice::ReadWrite);
    if (!started) {
        throw ProcessStartError(
            QStringLiteral("%1: %2").arg(program, process->errorString()).toStdString());
    }
    m_process = std::move(process);
    m_started = true;
}

QString ExifToolClient::nextMarker()
{
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    return kMarkerPrefix + QStringLiteral("%1_%2").arg(micros).arg(m_sequence++);
}

QCoro::Task<ExifToolBatchResult> ExifToolClient::executeArgs(QStringList arguments, qint64 bytes)
{
    QByteArray batch;
    for (const QString& argument : arguments)
        batch += encodeExifToolArgument(argument) + '\n';

    const auto guard = co_await m_batchLock.acquire();
    co_await startLocked();

    ExifToolBatchResult result;
    // A process that has ended (or been disposed) finishes later batches at once.
    if (!m_process || m_process->state() != QProcess::Running)
        co_return result;

    const QString marker = nextMarker();
    m_outputUnreadable = false;
    // The marker is echoed on both streams after the batch's files, so each stream's lines
    // before it are this batch's.
    batch += QByteArrayLiteral("-echo3\n") + marker.toUtf8() + QByteArrayLiteral("\n-echo4\n") +
             marker.toUtf8() + QByteArrayLiteral("\n-execute\n");
    // Lines that arrived while no batch was waiting belong to nobody.
    m_stdoutLines.clear();
    m_stderrLines.clear();
    if (m_process->write(batch) != batch.size()) {
        throw std::runtime_error(QStringLiteral("Cannot send arguments to ExifTool: %1")
                                     .arg(m_process->errorString())
                                     .toStdString());
    }

    m_answerTimedOut = false;
    m_answerTimer->start(m_limit.forBytes(bytes));
    bool errorsEnded = false;
    while (true) {
        result.completed =
            result.completed || takeUntilMarker(m_stdoutLines, marker, result.output);
        errorsEnded = errorsEnded || takeUntilMarker(m_stderrLines, marker, result.errors);
        if ((result.completed && errorsEnded) || outputEnded()) {
            m_answerTimer->stop();
            result.timedOut = m_answerTimedOut && !result.completed;
            // ExifTool announces "{ready}" after each batch's marker; it can arrive only
            // once the next batch has begun, and never belongs to it.
            result.output.removeAll(kReadyLine);
            co_return result;
        }
        co_await nextEmission(this, &ExifToolClient::outputChanged);
    }
}

QCoro::Task<ExifToolBatchResult> ExifToolClient::executeOnce(QStringList arguments)
{
    auto running = runProcess(m_locator.resolveExifToolPath(), std::move(arguments));
    const ProcessOutput run = co_await std::move(running);
    const auto lines = [](const QByteArray& text) {
        return QString::fromUtf8(text).split(u'\n', Qt::SkipEmptyParts);
    };
    co_return ExifToolBatchResult{.output = lines(run.standardOutput),
                                  .errors = lines(run.standardError),
                                  .completed = run.exitStatus == QProcess::NormalExit};
}

bool ExifToolClient::takeUntilMarker(QStringList& lines, const QString& marker, QStringList& into)
{
    while (!lines.isEmpty()) {
        const QString line = lines.takeFirst();
        if (line.contains(marker))
            return true;
        into << line;
    }
    return false;
}

bool ExifToolClient::isRunning() const
{
    return m_process && m_process->state() == QProcess::Running;
}

void ExifToolClient::endAtOnce()
{
    if (m_process && m_process->state() != QProcess::NotRunning)
        endProcessGroup(*m_process);
}

bool ExifToolClient::outputEnded() const
{
    return m_outputUnreadable || !m_process || m_process->state() == QProcess::NotRunning;
}

QCoro::Task<> ExifToolClient::dispose()
{
    if (m_disposing) {
        // Another dispose is waiting for the same exit: wait for it to finish.
        co_await nextEmission(this, &ExifToolClient::disposed);
        co_return;
    }
    if (!m_process)
        co_return;
    m_disposing = true;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->write(kLeaveStayOpen);
        co_await nextEmission(m_process.get(), &QProcess::finished);
    }
    // This may run inside the process's own finished signal: delete it afterwards.
    m_process.release()->deleteLater();
    m_started = false;
    m_disposing = false;
    emit disposed();
}

void ExifToolClient::readStandardOutput()
{
    if (!m_process)
        return;
    m_stdoutPartial += m_process->readAllStandardOutput();
    bool added = false;
    for (const QByteArray& bytes : takeLines(m_stdoutPartial)) {
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString line = decoder.decode(bytes);
        if (decoder.hasError()) {
            qCDebug(logExifTool).noquote()
                << QStringLiteral("ExifTool printed a line that is not UTF-8");
            m_outputUnreadable = true;
        } else {
            m_stdoutLines << line;
        }
        added = true;
    }
    if (added)
        emit outputChanged();
}

void ExifToolClient::readStandardError()
{
    if (!m_process)
        return;
    m_stderrPartial += m_process->readAllStandardError();
    bool added = false;
    for (const QByteArray& bytes : takeLines(m_stderrPartial)) {
        const QString line = QString::fromUtf8(bytes);
        if (!line.startsWith(kMarkerPrefix))
            qCDebug(logExifTool).noquote() << QStringLiteral("ExifTool stderr: ") + line;
        m_stderrLines << line;
        added = true;
    }
    if (added)
        emit outputChanged();
}

} // namespace velto

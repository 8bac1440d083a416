#pragma once

#include "exiftool/answer_limit.h"
#include "exiftool/exiftool_locator.h"

#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTimer>

// moc cannot parse the C++20 concepts that coroutine headers pull in.
#ifndef Q_MOC_RUN
#include "run/async_lock.h"

#include <QCoroTask>
#endif
#include <memory>

namespace velto {

// What one batch printed on standard output and on standard error (its warnings and
// errors, such as "Error: Not a valid DNG - /a.dng"), and whether its end marker arrived.
// Without the marker ExifTool ended, or its output could not be read, before it finished
// the batch.
struct ExifToolBatchResult {
    QStringList output;
    QStringList errors;
    bool completed = false;
    // ExifTool gave no answer within its limit and was ended.
    bool timedOut = false;
};

// One long-lived ExifTool process in stay-open mode, fed one batch of arguments at a time.
// Batches on one client run strictly one after another, in call order. ExifTool's
// standard error is copied to the debug log and also given to the batch it belongs to. The process
// is never killed: dispose asks it to leave stay-open mode and waits for it to exit.
class ExifToolClient : public QObject {
    Q_OBJECT

public:
    explicit ExifToolClient(ExifToolLocator& locator, AnswerLimit limit = {},
                            QObject* parent = nullptr);
    // Waits for a process that was not disposed to exit, after asking it to.
    ~ExifToolClient() override;

    bool isStarted() const { return m_started; }
    // Whether the process runs: false before it started and once it has ended, for
    // example because it died.
    bool isRunning() const;

    // Starts ExifTool unless it runs already. Throws ProcessStartError when it cannot.
    QCoro::Task<> start();

    // Sends one batch (one ExifTool argument per element) and waits until ExifTool has
    // finished it or has ended. Starts the process first if needed. Throws
    // UnsafeExifToolArgument, before anything is sent, when an argument cannot reach
    // ExifTool exactly as given; throws when ExifTool's input cannot be written. A batch
    // that gets no answer within the limit for `bytes` (the size of the file it works on)
    // ends ExifTool and finishes uncompleted and timed out.
    QCoro::Task<ExifToolBatchResult> executeArgs(QStringList arguments, qint64 bytes = 0);

    // Runs one batch in a one-off ExifTool with the arguments on its own command line, for
    // arguments the stay-open stream cannot carry (a file name with a line break and "$"
    // or "@"). The result reads like executeArgs'.
    QCoro::Task<ExifToolBatchResult> executeOnce(QStringList arguments);

    const AnswerLimit& answerLimit() const { return m_limit; }
    // Whether the last batch got no answer in time (and so ended ExifTool).
    bool timedOut() const { return m_answerTimedOut; }

    // Asks ExifTool to exit once its current work is done and waits for it. Never fails.
    QCoro::Task<> dispose();

    // Ends ExifTool (and whatever it started) at once; a batch under way then finishes
    // uncompleted. Only for a cancelled run.
    void endAtOnce();

signals:
    // More output arrived on either stream, or the process ended.
    void outputChanged();
    // A dispose finished: the process has exited and is released.
    void disposed();

private:
    QCoro::Task<> startLocked();
    QString nextMarker();
    void readStandardOutput();
    void readStandardError();
    bool outputEnded() const;
    // Moves the lines before `marker` from `lines` into `into`; true once the marker came.
    static bool takeUntilMarker(QStringList& lines, const QString& marker, QStringList& into);

    ExifToolLocator& m_locator;
    AnswerLimit m_limit;
    QTimer* m_answerTimer;
    bool m_answerTimedOut = false;
    std::unique_ptr<QProcess> m_process;
    AsyncLock m_batchLock;
    bool m_started = false;
    bool m_disposing = false;
    quint64 m_sequence = 0;
    QByteArray m_stdoutPartial;
    QByteArray m_stderrPartial;
    QStringList m_stdoutLines;
    QStringList m_stderrLines;
    bool m_outputUnreadable = false;
};

} // namespace velto

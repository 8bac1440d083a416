#pragma once

#include "exiftool/exiftool_client.h"
#include "exiftool/exiftool_locator.h"

#include <QList>
#include <QObject>
#include <QStringList>

#ifndef Q_MOC_RUN
#include <QCoroTask>
#endif
#include <chrono>
#include <memory>

class QTimer;

namespace velto {

// A few stay-open ExifTool processes for reading, so that reading a card of photos does
// not start one ExifTool per photo (each start costs a fifth of a second of processor
// time). A batch waits for a free process; at most `size` processes live at once,
// counting those still leaving. Processes start as batches need them and are asked to
// leave (never killed) once no batch has come for `idleTimeout`, or by shutDown, or when
// the pool is destroyed. A process that dies is replaced by the next batch; the batch it
// was doing ends uncompleted.
class ExifToolReadPool : public QObject {
    Q_OBJECT

public:
    // One process per processor, two to four: a read is all processor work, and each
    // process beyond the processors costs its start and gains nothing.
    static int defaultSize();

    explicit ExifToolReadPool(ExifToolLocator& locator, int size = defaultSize(),
                              std::chrono::milliseconds idleTimeout = std::chrono::seconds(2),
                              AnswerLimit answerLimit = {}, QObject* parent = nullptr);
    // Asks every process still there to leave and waits for each.
    ~ExifToolReadPool() override;

    // Runs one batch on a free process (see ExifToolClient::executeArgs); throws
    // ProcessStartError when ExifTool cannot start.
    QCoro::Task<ExifToolBatchResult> execute(QStringList arguments, qint64 bytes = 0);
    const AnswerLimit& answerLimit() const { return m_answerLimit; }

    // Asks the idle processes to leave and waits until they have; busy ones leave once
    // their batch is done and nothing more comes.
    QCoro::Task<> shutDown();

    // For an owner that goes away while batches are under way: the pool stays until they
    // are done (their processes finish them), then lets its processes leave and deletes
    // itself. Batches that were waiting for a process fail at once.
    void closeWhenIdle();
    // For a program told to stop: ends every process at once and refuses further batches;
    // the batches under way end uncompleted.
    void endAtOnce();
    bool isBusy() const { return m_busy > 0; }
    // The most processes that live at once, and so the most batches that run at once.
    int size() const { return m_size; }

    // The processes alive now, for tests and diagnostics.
    int processCount() const { return int(m_clients.size()); }

signals:
    // A process became free or left.
    void released();

private:
    QCoro::Task<ExifToolClient*> acquire();
    // Takes back `client` (none when the batch never got one).
    void release(ExifToolClient* client);
    QCoro::Task<> retire(ExifToolClient* client);

    ExifToolLocator& m_locator;
    AnswerLimit m_answerLimit;
    int m_size;
    QList<ExifToolClient*> m_clients; // all alive, idle, busy or leaving
    QList<ExifToolClient*> m_idle;
    int m_busy = 0;
    bool m_closing = false;
    QTimer* m_idleTimer;
};

} // namespace velto

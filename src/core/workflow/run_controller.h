#pragma once

#include "l10n/app_localizations.h"
#include "workflow/notice.h"

#include <QObject>

#ifndef Q_MOC_RUN
#include <QCoroTask>
#endif

namespace velto {

class CameraChoice;
class ConverterStatus;
class FileService;
class FileTableModel;
class RunCancellation;

// A processing run started from the window: checks that it can start, runs the pipeline
// over the listed files, feeds each file's progress into the table, can be stopped, and
// says how it ended. One run at a time.
class RunController : public QObject {
    Q_OBJECT

public:
    RunController(FileService& files, FileTableModel& table, CameraChoice& cameras,
                  ConverterStatus& converter, CurrentLocalizations localizations,
                  QObject* parent = nullptr);

    // Starts a run over every listed file. Refused with a notice when no file is listed
    // or one has no complete camera; when a file is not a DNG and no converter is found,
    // the install dialog is asked for instead. A request while a run is being checked or
    // processed does nothing.
    QCoro::Task<> processFiles();
    // Stops the run under way: no new file is started, the tools it runs are ended, and
    // the files not finished are reported cancelled. Nothing when no run is going.
    void cancelProcessing();

    bool isProcessing() const { return m_isProcessing; }
    // Files converted and written at once (at least 1).
    int concurrency() const { return m_concurrency; }
    void setConcurrency(int concurrency);

signals:
    void processingChanged();
    void concurrencyChanged();
    void notice(const velto::Notice& notice);

private:
    void setProcessing(bool processing);

    FileService& m_files;
    FileTableModel& m_table;
    CameraChoice& m_cameras;
    ConverterStatus& m_converter;
    CurrentLocalizations m_localizations;
    bool m_isProcessing = false;
    int m_concurrency = 4;
    // A run is being checked or processed; a second start request is ignored.
    bool m_runRequested = false;
    // What stops the run under way (it lives in the run itself, which may outlast this
    // controller); none between runs.
    RunCancellation* m_cancellation = nullptr;
};

} // namespace velto

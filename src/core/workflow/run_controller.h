#pragma once

#include "l10n/app_localizations.h"
#include "photos/file_model.h"
#include "workflow/notice.h"

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>

#ifndef Q_MOC_RUN
#include <QCoroTask>
#endif

#include <chrono>
#include <optional>

namespace velto {

class CameraChoice;
class ConverterStatus;
class FileService;
class FileTableModel;
class Platform;
class PreferenceStore;
class RunCancellation;
class RunQuestions;

// How the last run ended, kept until the person dismisses it or the next run starts.
struct RunSummary {
    int done = 0;
    int failed = 0;
    int skipped = 0; // skipped and stopped files
    bool stopped = false;
    QStringList outputs;     // the outputs written, in table order
    QStringList failedFiles; // the sources of the files that failed
    std::chrono::milliseconds duration{0};

    friend bool operator==(const RunSummary&, const RunSummary&) = default;
};

// A processing run started from the window: checks that it can start (asking the person
// through RunQuestions where a choice is theirs), runs the pipeline over the listed files,
// feeds each file's progress and outcome into the table, can be stopped, and keeps a
// summary of how it ended. One run at a time.
class RunController : public QObject {
    Q_OBJECT

public:
    RunController(Platform& platform, PreferenceStore& store, FileService& files,
                  FileTableModel& table, CameraChoice& cameras, ConverterStatus& converter,
                  CurrentLocalizations localizations, QObject* parent = nullptr);

    // Where the questions go; without any, existing outputs are skipped and a missing
    // converter stops the run with the install dialog.
    void setQuestions(RunQuestions* questions) { m_questions = questions; }

    // Starts a run over every listed file. Refused with a notice when no file is listed
    // or one has no complete camera. Files that could not be read fail at once with the
    // reason. When RAW files need a converter that is not found, the person may go on with
    // the DNG files (the others are skipped with the reason); with no DNG file, the install
    // dialog is asked for. When planned outputs exist, the person chooses what happens to
    // them. A request while a run is being checked or processed does nothing.
    QCoro::Task<> processFiles();
    // Listed files that have no complete target camera, their own or the one for all
    // files: while there are any, a run cannot start.
    int filesWithoutCamera() const;
    // Runs again the files of the last run that failed and are still listed.
    QCoro::Task<> retryFailed();
    // Stops the run under way: no new file is started, the tools it runs are ended, and
    // the files not finished are reported cancelled. Nothing when no run is going.
    void cancelProcessing();

    bool isProcessing() const { return m_isProcessing; }
    // Files converted and written at once (at least 1).
    int concurrency() const { return m_concurrency; }
    // Chosen by the person: kept for the next start too.
    void setConcurrency(int concurrency);
    // The speed the last start left, within what this machine offers; a store that cannot
    // be read keeps the default.
    void loadConcurrency();

    const std::optional<RunSummary>& summary() const { return m_summary; }
    void dismissSummary();
    // The summary in words, in the current language.
    QString summaryText() const;
    // Shows the last run's outputs, or the output of the file at `row`, in the file manager.
    void showOutputs();
    void showInFolder(int row);

signals:
    void processingChanged();
    void concurrencyChanged();
    void notice(const velto::Notice& notice);
    void summaryChanged();
    // Files finished of the run under way.
    void progressChanged(int finished, int total);

private:
    QCoro::Task<> run(QList<FileModel> files);
    void setProcessing(bool processing);
    void showInFileManager(const QStringList& paths);

    Platform& m_platform;
    FileService& m_files;
    PreferenceStore& m_store;
    FileTableModel& m_table;
    CameraChoice& m_cameras;
    ConverterStatus& m_converter;
    CurrentLocalizations m_localizations;
    RunQuestions* m_questions = nullptr;
    bool m_isProcessing = false;
    int m_concurrency = 4;
    // A run is being checked or processed; a second start request is ignored.
    bool m_runRequested = false;
    // What stops the run under way (it lives in the run itself, which may outlast this
    // controller); none between runs.
    RunCancellation* m_cancellation = nullptr;
    std::optional<RunSummary> m_summary;
};

} // namespace velto

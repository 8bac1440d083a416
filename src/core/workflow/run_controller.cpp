#include "workflow/run_controller.h"

#include "platform/coroutines.h"
#include "platform/logging.h"
#include "platform/platform.h"
#include "run/file_service.h"
#include "run/run_cancellation.h"
#include "settings/preference_store.h"
#include "settings/settings_keys.h"
#include "workflow/camera_choice.h"
#include "workflow/converter_status.h"
#include "workflow/file_table_model.h"
#include "workflow/processing_speed.h"
#include "workflow/run_questions.h"

#include <QPointer>

#include <algorithm>

namespace velto {

RunController::RunController(Platform& platform, PreferenceStore& store, FileService& files,
                             FileTableModel& table, CameraChoice& cameras,
                             ConverterStatus& converter, CurrentLocalizations localizations,
                             QObject* parent)
    : QObject(parent), m_platform(platform), m_files(files), m_store(store), m_table(table),
      m_cameras(cameras), m_converter(converter), m_localizations(std::move(localizations))
{}

void RunController::setConcurrency(int concurrency)
{
    m_concurrency = std::max(1, concurrency);
    try {
        m_store.setString(settings::kProcessingSpeed, QString::number(m_concurrency));
    } catch (const PreferenceStoreError& error) {
        qCDebug(logSettings).noquote()
            << QStringLiteral("Processing speed not remembered: %1").arg(error.what());
    }
    emit concurrencyChanged();
}

void RunController::loadConcurrency()
{
    try {
        bool isNumber = false;
        const int stored =
            m_store.getString(settings::kProcessingSpeed).value_or(QString()).toInt(&isNumber);
        if (isNumber && stored >= 1) {
            m_concurrency = std::min(stored, concurrencyLimit(processorCount()));
            emit concurrencyChanged();
        }
    } catch (const PreferenceStoreError& error) {
        qCDebug(logSettings).noquote()
            << QStringLiteral("Processing speed not read: %1").arg(error.what());
    }
}

void RunController::setProcessing(bool processing)
{
    m_isProcessing = processing;
    emit processingChanged();
}

void RunController::cancelProcessing()
{
    if (m_cancellation)
        m_cancellation->cancel();
}

void RunController::dismissSummary()
{
    if (!m_summary)
        return;
    m_summary.reset();
    emit summaryChanged();
}

QString RunController::summaryText() const
{
    if (!m_summary)
        return {};
    const AppLocalizations& l10n = m_localizations();
    return m_summary->stopped
               ? l10n.runStoppedSummary(m_summary->done, m_summary->failed, m_summary->skipped)
               : l10n.runFinishedSummary(m_summary->done, m_summary->failed, m_summary->skipped);
}

void RunController::showOutputs()
{
    if (m_summary && !m_summary->outputs.isEmpty())
        showInFileManager(m_summary->outputs);
}

void RunController::showInFolder(int row)
{
    if (row < 0 || row >= m_table.rowCount())
        return;
    if (const auto outcome = m_table.outcomeOf(row); outcome && outcome->outputPath)
        showInFileManager({*outcome->outputPath});
}

void RunController::showInFileManager(const QStringList& paths)
{
    try {
        m_platform.fileManager().showItems(paths);
    } catch (const std::exception& error) {
        qCDebug(logApp).noquote() << QStringLiteral("Cannot show the outputs: ") + errorText(error);
    }
}

QCoro::Task<> RunController::processFiles()
{
    return run(m_table.files());
}

int RunController::filesWithoutCamera() const
{
    const TargetCamera global = m_cameras.globalCamera();
    const QList<FileModel>& files = m_table.files();
    return int(std::count_if(files.begin(), files.end(), [&](const FileModel& file) {
        return !file.targetCamera(global).isComplete();
    }));
}

QCoro::Task<> RunController::retryFailed()
{
    QList<FileModel> files;
    if (m_summary) {
        for (const QString& path : std::as_const(m_summary->failedFiles)) {
            if (const auto row = m_table.rowOf(path))
                files << m_table.file(*row);
        }
    }
    return run(files);
}

QCoro::Task<> RunController::run(QList<FileModel> files)
{
    // One run at a time, counted from the request: a second start while the first is still
    // being checked does nothing.
    if (m_runRequested)
        co_return;
    m_runRequested = true;
    QPointer<RunController> self(this);
    struct ReleaseRun {
        QPointer<RunController> controller;
        ~ReleaseRun()
        {
            if (controller)
                controller->m_runRequested = false;
        }
    } releaseRun{self};

    const TargetCamera global = m_cameras.globalCamera();
    if (files.isEmpty()) {
        emit notice(
            {m_localizations().noFileSelected(), TopBannerVariant::info, std::chrono::seconds(2)});
        co_return;
    }
    const bool everyCameraComplete = std::all_of(files.begin(), files.end(), [&](const auto& file) {
        return file.targetCamera(global).isComplete();
    });
    if (!everyCameraComplete) {
        emit notice({m_localizations().chooseCameraForEveryFile(), TopBannerVariant::warning,
                     std::chrono::seconds(3)});
        co_return;
    }

    // Files that could not be read fail at once, with the reason; the rest go on.
    QList<ProcessResult> settled;
    QList<FileModel> runnable;
    for (const FileModel& file : std::as_const(files)) {
        const auto row = m_table.rowOf(file.path());
        const auto failure = row ? m_table.readFailure(*row) : std::nullopt;
        if (failure) {
            settled << ProcessResult{.outcome = FileOutcome::failed,
                                     .message = QStringLiteral("无法读取"),
                                     .filePath = file.path(),
                                     .reason = m_localizations().notReadable() +
                                               QStringLiteral(": ") + *failure};
        } else {
            runnable << file;
        }
    }

    // The converter is looked for once per run, and only when a photo needs it.
    std::optional<QString> converter;
    const auto isRaw = [](const FileModel& file) {
        return !file.isDng();
    };
    const int rawCount = int(std::count_if(runnable.begin(), runnable.end(), isRaw));
    if (rawCount > 0) {
        const DngConverterDetectResult detection =
            m_converter.detect(ConverterStatus::InstallDialog::never);
        if (detection.status == DngConverterStatus::available) {
            converter = detection.path;
        } else {
            const int dngCount = int(runnable.size()) - rawCount;
            RunQuestions::ConverterAnswer answer = RunQuestions::ConverterAnswer::getConverter;
            if (m_questions && dngCount > 0) {
                auto asking = m_questions->askAboutMissingConverter(rawCount, dngCount);
                answer = co_await std::move(asking);
                if (!self)
                    co_return;
            }
            if (answer == RunQuestions::ConverterAnswer::cancel)
                co_return;
            if (answer == RunQuestions::ConverterAnswer::getConverter) {
                m_converter.requestInstallDialog();
                emit notice({m_localizations().dngConverterNotDetected(), TopBannerVariant::warning,
                             std::chrono::seconds(3)});
                co_return;
            }
            // The DNG files go on; the others are skipped with the reason.
            QList<FileModel> dngs;
            for (const FileModel& file : std::as_const(runnable)) {
                if (isRaw(file)) {
                    settled << ProcessResult{.outcome = FileOutcome::skipped,
                                             .message = QStringLiteral("已跳过"),
                                             .filePath = file.path(),
                                             .reason = m_localizations().converterMissingTitle()};
                } else {
                    dngs << file;
                }
            }
            runnable = dngs;
        }
    }

    // Outputs there already are never replaced without asking.
    ExistingOutputs existing = ExistingOutputs::skip;
    const int existingCount = m_files.existingOutputsOf(runnable, global);
    if (existingCount > 0 && m_questions) {
        auto asking = m_questions->askAboutExistingOutputs(existingCount);
        const std::optional<ExistingOutputs> answer = co_await std::move(asking);
        if (!self || !answer)
            co_return;
        existing = *answer;
    }

    // Checking a card's outputs and drawing its rows each take a moment: one at a time.
    co_await letTheEventLoopTurn();
    if (!self)
        co_return;
    RunCancellation cancellation;
    m_cancellation = &cancellation;
    if (m_summary) {
        m_summary.reset();
        emit summaryChanged();
    }
    m_table.beginRun(files);
    for (const ProcessResult& result : std::as_const(settled))
        m_table.setOutcome(result);
    setProcessing(true);
    QElapsedTimer clock;
    clock.start();
    const int total = int(files.size());
    const int settledCount = int(settled.size());
    emit progressChanged(settledCount, total);
    try {
        emit notice({m_localizations().runStarting(int(files.size())), TopBannerVariant::info,
                     std::chrono::seconds(2)});
        QList<ProcessResult> results = settled;
        // The window shows the run starting before the pipeline plans a card of photos.
        co_await letTheEventLoopTurn();
        if (!self)
            co_return;
        if (!runnable.isEmpty()) {
            FileService::PipelineOptions options{.convertConcurrency = m_concurrency,
                                                 .writeConcurrency = m_concurrency,
                                                 .camera = global,
                                                 .converter = converter,
                                                 .cancellation = &cancellation,
                                                 .existing = existing};
            FileService::PipelineCallbacks callbacks;
            callbacks.onFileProgress = [self](const FileModel& file, const FileProgress& progress) {
                if (self)
                    self->m_table.setProgress(file.path(), progress);
            };
            callbacks.onProgress = [self, settledCount, total](int finished, int) {
                if (self)
                    emit self->progressChanged(settledCount + finished, total);
            };
            // GCC 12: the task is built outside the co_await (see platform/coroutines.h).
            auto pipeline =
                m_files.processFilesPipeline(runnable, std::move(options), std::move(callbacks));
            results << co_await std::move(pipeline);
        }
        if (self) {
            RunSummary summary;
            summary.stopped = cancellation.isCancelled();
            QHash<QString, ProcessResult> byPath;
            for (const ProcessResult& result : std::as_const(results)) {
                byPath.insert(result.filePath, result);
                m_table.setOutcome(result);
            }
            for (const FileModel& file : std::as_const(files)) {
                const auto result = byPath.constFind(file.path());
                if (result == byPath.cend())
                    continue;
                switch (result->outcome) {
                case FileOutcome::done:
                    ++summary.done;
                    if (result->outputPath)
                        summary.outputs << *result->outputPath;
                    break;
                case FileOutcome::failed:
                    ++summary.failed;
                    summary.failedFiles << file.path();
                    break;
                case FileOutcome::skipped:
                case FileOutcome::cancelled:
                    ++summary.skipped;
                    break;
                }
            }
            summary.duration = std::chrono::milliseconds(clock.elapsed());
            m_summary = summary;
            emit summaryChanged();
        }
    } catch (const std::exception& error) {
        if (self) {
            emit notice({m_localizations().runFailed(errorText(error)), TopBannerVariant::error,
                         std::chrono::seconds(3)});
        }
    }
    // Cleared on every path, so the start button always comes back.
    if (self) {
        m_cancellation = nullptr;
        m_table.endRun();
        setProcessing(false);
    }
}

} // namespace velto

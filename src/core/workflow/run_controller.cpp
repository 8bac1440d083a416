#include "workflow/run_controller.h"

#include "platform/coroutines.h"
#include "platform/logging.h"
#include "run/file_service.h"
#include "run/run_cancellation.h"
#include "workflow/camera_choice.h"
#include "workflow/converter_status.h"
#include "workflow/file_table_model.h"

#include <QPointer>

#include <algorithm>

namespace velto {

RunController::RunController(FileService& files, FileTableModel& table, CameraChoice& cameras,
                             ConverterStatus& converter, CurrentLocalizations localizations,
                             QObject* parent)
    : QObject(parent), m_files(files), m_table(table), m_cameras(cameras), m_converter(converter),
      m_localizations(std::move(localizations))
{}

void RunController::setConcurrency(int concurrency)
{
    m_concurrency = std::max(1, concurrency);
    emit concurrencyChanged();
}

void RunController::setProcessing(bool processing)
{
    m_isProcessing = processing;
    m_table.setProcessing(processing);
    emit processingChanged();
}

void RunController::cancelProcessing()
{
    if (m_cancellation)
        m_cancellation->cancel();
}

QCoro::Task<> RunController::processFiles()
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

    const QList<FileModel> files = m_table.files();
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
        emit notice({QStringLiteral("请为所有文件选择相机品牌和型号（可用全局或单文件自定义）"),
                     TopBannerVariant::warning, std::chrono::seconds(3)});
        co_return;
    }
    // The converter is looked for once per run, and only when a photo needs it.
    std::optional<QString> converter;
    const bool needsConverter =
        std::any_of(files.begin(), files.end(), [](const auto& file) { return !file.isDng(); });
    if (needsConverter) {
        const DngConverterDetectResult detection =
            m_converter.detect(ConverterStatus::InstallDialog::never);
        if (detection.status != DngConverterStatus::available) {
            m_converter.requestInstallDialog();
            emit notice({m_localizations().dngConverterNotDetected(), TopBannerVariant::warning,
                         std::chrono::seconds(3)});
            co_return;
        }
        converter = detection.path;
    }

    m_table.clearProgress();
    RunCancellation cancellation;
    m_cancellation = &cancellation;
    setProcessing(true);
    try {
        emit notice({QStringLiteral("开始处理 %1 个文件…").arg(files.size()),
                     TopBannerVariant::info, std::chrono::seconds(2)});
        FileService::PipelineOptions options{.convertConcurrency = m_concurrency,
                                             .writeConcurrency = m_concurrency,
                                             .camera = global,
                                             .converter = converter,
                                             .cancellation = &cancellation};
        FileService::PipelineCallbacks callbacks;
        callbacks.onFileProgress = [self](const FileModel& file, const FileProgress& progress) {
            if (self)
                self->m_table.setProgress(file.path(), progress);
        };
        // GCC 12: the task is built outside the co_await (see platform/coroutines.h).
        auto run = m_files.processFilesPipeline(files, std::move(options), std::move(callbacks));
        const QList<ProcessResult> results = co_await std::move(run);
        if (self) {
            const auto succeeded =
                std::count_if(results.begin(), results.end(),
                              [](const auto& result) { return result.succeeded(); });
            emit notice(
                {QStringLiteral("处理完成：成功 %1/%2 个文件").arg(succeeded).arg(results.size()),
                 succeeded == results.size() ? TopBannerVariant::success
                                             : TopBannerVariant::warning,
                 std::chrono::seconds(3)});
        }
    } catch (const std::exception& error) {
        if (self) {
            emit notice({QStringLiteral("处理失败：") + errorText(error), TopBannerVariant::error,
                         std::chrono::seconds(3)});
        }
    }
    // Cleared on every path, so the start button always comes back.
    if (self) {
        m_cancellation = nullptr;
        setProcessing(false);
    }
}

} // namespace velto

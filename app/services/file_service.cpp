/*
 * Builds file models and runs the processing pipeline: it plans the run, creates the output
 * folders, converts every planned file to a temporary DNG with a pool of coroutine workers, then
 * writes camera tags with a second pool in which each worker owns one ExifTool client. Both pools
 * take jobs from lists of pointers into one vector of Job, and each job's conversion result
 * reaches the write phase through conversionFailure. Results hold the plan's rejections first,
 * then one entry per planned file in finishing order. The per-file progress callbacks report
 * queued, converting, writing, done or failed.
 */
#include "services/file_service.h"

#include "platform/debug_log.h"
#include "services/dng_conversion.h"
#include "services/file_operations.h"
#include "services/run_plan.h"

#include <QFileInfo>
#include <QSet>

#include <exception>

namespace velto {

// One planned file on its way through the run.
struct FileService::Job {
    // The plan's entry for one file: the source file, its temporary DNG path, its final output
    // path and the identity to write.
    PlannedFile planned;
    // Set by the conversion phase: none when the temporary DNG stands ready.
    std::optional<QString> conversionFailure = QStringLiteral("not converted");
};

namespace {

// Awaits every task, then rethrows the first failure among them.
QCoro::Task<> awaitAll(std::vector<QCoro::Task<>>& tasks)
{
    // Every task is awaited even after a failure; only the first exception is kept and later ones
    // are dropped.
    std::exception_ptr firstError;
    for (QCoro::Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
}

QCoro::Task<> disposeAll(std::vector<std::unique_ptr<ExifToolClient>>& clients)
{
    // All disposals are started before any is awaited, so the clients shut down together.
    std::vector<QCoro::Task<>> disposals;
    for (auto& client : clients)
        disposals.push_back(client->dispose());
    for (QCoro::Task<>& disposal : disposals)
        co_await disposal;
}

// Starts every client at once; when one cannot start, shuts down the others and rethrows.
QCoro::Task<> startAll(std::vector<std::unique_ptr<ExifToolClient>>& clients)
{
    // QCoro tasks start when created, so every client begins starting here, before anything is
    // awaited.
    std::vector<QCoro::Task<>> starts;
    for (auto& client : clients)
        starts.push_back(client->start());
    std::exception_ptr startError;
    try {
        co_await awaitAll(starts);
    } catch (...) {
        startError = std::current_exception();
    }
    // The disposal happens outside the catch because co_await is not allowed inside a handler.
    if (startError) {
        co_await disposeAll(clients);
        std::rethrow_exception(startError);
    }
}

} // namespace

FileService::FileService(ExifToolService& exifTool, DngConverterResolver& converters,
                         PreferenceStore& store, ClientFactory makeClient)
    : m_exifTool(exifTool), m_converters(converters), m_store(store),
      m_makeClient(std::move(makeClient))
{
    // The default factory captures this and makes each client over the ExifTool service's locator.
    if (!m_makeClient) {
        m_makeClient = [this] {
            return std::make_unique<ExifToolClient>(m_exifTool.locator());
        };
    }
}

std::optional<FileModel> FileService::createFileModelBasic(const QString& path) const
{
    try {
        const QFileInfo info(path);
        // A missing path or a directory gives no model.
        if (!info.exists() || info.isDir())
            return std::nullopt;
        const QString name = FileModel::nameFromPath(path);
        return FileModel({.path = path,
                          .name = name,
                          .extension = FileModel::extensionFromName(name),
                          .size = info.size(),
                          .lastModified = info.lastModified()});
    } catch (const std::exception& error) {
        debugLog(QStringLiteral("创建基本文件模型失败: ") + errorText(error));
        return std::nullopt;
    }
}

QCoro::Task<std::optional<FileModel>> FileService::createFileModel(QString path)
{
    try {
        const std::optional<FileModel> basic = createFileModelBasic(path);
        if (!basic)
            co_return std::nullopt;
        // The basic fields come from the file system; only the four EXIF fields come from this
        // read.
        const QJsonObject exif = co_await m_exifTool.readExifData(path);
        FileModel::Fields fields = basic->fields();
        fields.exifMake = ExifToolService::cameraMakeOf(exif);
        fields.exifModel = ExifToolService::cameraModelOf(exif);
        fields.exifDateTime = ExifToolService::dateTimeOf(exif);
        fields.exifLens = ExifToolService::lensOf(exif);
        co_return FileModel(std::move(fields));
    } catch (const std::exception& error) {
        debugLog(QStringLiteral("创建文件模型失败: ") + errorText(error));
        co_return std::nullopt;
    }
}

const QStringList& FileService::rawAllowedExtensions()
{
    // Built once on first call; each of the 21 extensions appears in lower and upper case, 42
    // entries in all, so "Cr2" is not among them.
    static const QStringList extensions = [] {
        const QStringList lower{"cr2", "cr3", "arw", "nef", "nrw", "raf", "dng",
                                "rw2", "orf", "srw", "rw1", "rwl", "pef", "erf",
                                "kdc", "mrw", "3fr", "iiq", "mos", "x3f", "mef"};
        QStringList all = lower;
        for (const QString& extension : lower)
            all << extension.toUpper();
        return all;
    }();
    return extensions;
}

OutputLocation FileService::outputLocation() const
{
    // Settings that cannot be read put every output beside its source.
    try {
        return AppSettings(m_store).getOutputLocation();
    } catch (const std::exception&) {
        return {};
    }
}

QCoro::Task<QList<ProcessResult>> FileService::processFilesPipeline(QList<FileModel> files,
                                                                    PipelineOptions options,
                                                                    PipelineCallbacks callbacks)
{
    const RunPlan plan = planRun(files, options.brand, options.model, outputLocation());
    // Rejected files are in the results before any processing, and they count as finished in the
    // progress totals.
    QList<ProcessResult> results = plan.rejected;
    QSet<QString> folders;
    // The set removes duplicates, so three outputs in one folder create that folder once.
    for (const PlannedFile& planned : plan.files)
        folders.insert(QFileInfo(planned.finalOutputPath).absolutePath());
    for (const QString& folder : folders)
        createFolder(folder);

    std::vector<Job> jobs;
    // queue points into jobs, so jobs must not grow once the pointers have been taken below.
    jobs.reserve(plan.files.size());
    QList<Job*> queue;
    for (const PlannedFile& planned : plan.files) {
        // Each job starts with a conversion failure set, so a job the conversion phase never
        // reaches is reported as failed when written.
        jobs.push_back({planned});
        callbacks.onFileProgress(planned.file, FileProgress::queued());
    }
    for (Job& job : jobs)
        queue << &job;

    // convertAll takes the queue by value, so this queue still holds every job for the write
    // phase.
    co_await convertAll(queue, options.convertConcurrency, callbacks);

    // Every writer's ExifTool is started at once, before any write.
    std::vector<std::unique_ptr<ExifToolClient>> clients;
    // At least one client is made even when writeConcurrency is zero or negative.
    for (int i = 0; i < std::max(options.writeConcurrency, 1); ++i)
        clients.push_back(m_makeClient());
    // If a client cannot start, the others are already disposed and the exception leaves the
    // pipeline with no results.
    co_await startAll(clients);

    std::exception_ptr writeError;
    try {
        // total counts the rejected files too: with 10 files of which 2 are rejected, the first
        // write reports 3 of 10.
        co_await writeAll(queue, clients, results, int(files.size()), callbacks);
    } catch (...) {
        writeError = std::current_exception();
    }
    // Clients are disposed whether the writes succeeded or threw; the error is rethrown
    // afterwards.
    co_await disposeAll(clients);
    if (writeError)
        std::rethrow_exception(writeError);
    co_return results;
}

QCoro::Task<> FileService::convertAll(QList<Job*> queue, int workers, PipelineCallbacks& callbacks)
{
    // The converter is looked for once, and only when a photo needs it.
    const bool needsConverter = std::any_of(
        queue.begin(), queue.end(), [](const Job* job) { return !job->planned.file.isDng(); });
    // When every file is a DNG, detect is never called and the conversion gets no converter.
    const DngConversion conversion(needsConverter ? m_converters.detect().path : std::nullopt);

    auto worker = [&]() -> QCoro::Task<> {
        while (!queue.isEmpty()) {
            // No suspension lies between the isEmpty check and takeFirst, so on one thread another
            // worker cannot empty the queue in between.
            Job* job = queue.takeFirst();
            const FileModel& file = job->planned.file;
            callbacks.onLog(QStringLiteral("转换为DNG: ") + file.name());
            callbacks.onFileProgress(file, FileProgress::convertingStarted());
            try {
                const StepOutcome outcome =
                    co_await conversion.convertRawToDng(file.path(), job->planned.tempDngPath);
                // Cleared on success; otherwise it carries the reason the write phase reports.
                job->conversionFailure = outcome.failure;
                if (outcome.succeeded()) {
                    callbacks.onFileProgress(file, FileProgress::convertingFinished());
                } else {
                    callbacks.onLog(QStringLiteral("转换失败: ") + file.name());
                    callbacks.onFileProgress(file, FileProgress(FileProcessStatus::failed, 0,
                                                                QStringLiteral("DNG转换失败")));
                }
            } catch (const std::exception& error) {
                callbacks.onLog(QStringLiteral("转换异常: ") + file.name() +
                                QStringLiteral(" -> ") + errorText(error));
                // A thrown conversion also marks the job failed, so it is not written.
                job->conversionFailure = errorText(error);
                callbacks.onFileProgress(
                    file, FileProgress(FileProcessStatus::failed, 0,
                                       QStringLiteral("转换异常: ") + errorText(error)));
            }
        }
    };
    std::vector<QCoro::Task<>> running;
    // Each worker starts running at once and the workers interleave at their suspension points; a
    // worker count below 1 still gives one worker.
    for (int i = 0; i < std::max(workers, 1); ++i)
        running.push_back(worker());
    co_await awaitAll(running);
}

QCoro::Task<> FileService::writeAll(QList<Job*> queue,
                                    std::vector<std::unique_ptr<ExifToolClient>>& clients,
                                    QList<ProcessResult>& results, int total,
                                    PipelineCallbacks& callbacks)
{
    // Starts at the number of rejected results, so progress continues past them.
    int finished = int(results.size());
    auto fail = [&](const FileModel& file, double percent, const QString& message,
                    const QString& reason) {
        results << ProcessResult{
            .success = false, .message = message, .filePath = file.path(), .reason = reason};
        callbacks.onFileProgress(file, FileProgress(FileProcessStatus::failed, percent, message));
    };
    auto writeOne = [&](Job& job, ExifToolClient& client) -> QCoro::Task<> {
        const PlannedFile& planned = job.planned;
        const FileModel& file = planned.file;
        // A job whose conversion failed is reported with 0 percent and the conversion's reason,
        // without using the client.
        if (job.conversionFailure) {
            fail(file, 0, QStringLiteral("DNG转换失败"), *job.conversionFailure);
            co_return;
        }
        try {
            callbacks.onLog(QStringLiteral("写入EXIF: ") + file.name());
            callbacks.onFileProgress(file, FileProgress::writingStarted());
            const ExifToolService::TagList extraTags{
                {QStringLiteral("Camera Model Name"), planned.identity.model}};
            StepOutcome outcome = co_await ExifToolService::writeDngExif(
                client, planned.tempDngPath, planned.identity, extraTags);
            if (outcome.succeeded()) {
                try {
                    // The output is moved only after a successful write; a failed move turns the
                    // outcome into a failure with its message.
                    moveReplacing(planned.tempDngPath, planned.finalOutputPath);
                } catch (const std::exception& error) {
                    debugLog(errorText(error));
                    outcome = StepOutcome::failed(errorText(error));
                }
            }
            if (outcome.succeeded()) {
                results << ProcessResult{.success = true,
                                         .message = QStringLiteral("处理完成"),
                                         .filePath = file.path(),
                                         .outputPath = planned.finalOutputPath};
                callbacks.onFileProgress(file, FileProgress::done());
            } else {
                // Write failures and move failures both report 85 percent.
                fail(file, 85, QStringLiteral("EXIF写入失败"), *outcome.failure);
            }
        } catch (const std::exception& error) {
            fail(file, 85, QStringLiteral("写入异常: ") + errorText(error), errorText(error));
        }
    };
    // Each worker uses only its own client, so a client never handles two writes at once.
    auto worker = [&](ExifToolClient& client) -> QCoro::Task<> {
        while (!queue.isEmpty()) {
            Job* job = queue.takeFirst();
            try {
                co_await writeOne(*job, client);
            } catch (...) {
                // Counted and reported even when the handling itself failed; that failure
                // ends this worker.
                callbacks.onProgress(++finished, total);
                throw;
            }
            callbacks.onProgress(++finished, total);
        }
    };
    std::vector<QCoro::Task<>> running;
    // One worker per client, so the number of concurrent writes equals the number of clients.
    for (auto& client : clients)
        running.push_back(worker(*client));
    co_await awaitAll(running);
}

} // namespace velto

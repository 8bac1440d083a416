#include "run/processing_run.h"

#include "converter/dng_conversion.h"
#include "converter/dng_file_check.h"
#include "exiftool/exiftool_service.h"
#include "platform/coroutines.h"
#include "platform/logging.h"
#include "platform/next_emission.h"
#include "run/async_lock.h"
#include "run/file_operations.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>

#include <cerrno>
#include <exception>

namespace velto {
namespace {

const QString kCancelledReason = QStringLiteral("the run was cancelled");
const QString kCancelledMessage = QStringLiteral("已跳过");
const QString kOutputExists = QStringLiteral("the output exists");

// The first of "<name>_modified-2.dng", "-3", … that nothing has.
QString freeVariantOf(const QString& output)
{
    const QFileInfo info(output);
    const QString stem = info.absolutePath() + u'/' + info.completeBaseName();
    QString candidate;
    for (int n = 2; entryExists(candidate = QStringLiteral("%1-%2.dng").arg(stem).arg(n)); ++n) {
    }
    return candidate;
}

// Awaits every task, then rethrows the first failure among them.
QCoro::Task<> awaitAll(std::vector<QCoro::Task<>>& tasks)
{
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
    std::vector<QCoro::Task<>> disposals;
    for (auto& client : clients)
        disposals.push_back(client->dispose());
    for (QCoro::Task<>& disposal : disposals)
        co_await disposal;
}

} // namespace

struct ProcessingRun::Job {
    enum class State { pending, converted, done, failed, skipped, cancelled };

    PlannedFile planned;
    // Where it is converted and tagged, in the run's working folder beside its output.
    QString tempPath;
    State state = State::pending;
    // Why its conversion failed.
    std::optional<QString> conversionFailure{};
    // How it ended, once it has.
    std::optional<ProcessResult> result{};
};

ProcessingRun::ProcessingRun(PipelineOptions options, PipelineCallbacks callbacks,
                             ExifToolClientFactory makeClient)
    : m_options(std::move(options)), m_callbacks(std::move(callbacks)),
      m_makeClient(std::move(makeClient))
{}

ProcessingRun::~ProcessingRun()
{
    // Whatever way the run ended, a file that did not get its output leaves nothing.
    for (const Job& job : m_jobs) {
        if (job.state != Job::State::done)
            removeLeftovers(job);
    }
}

bool ProcessingRun::cancelled() const
{
    return m_options.cancellation && m_options.cancellation->isCancelled();
}

QCoro::Task<QList<ProcessResult>> ProcessingRun::execute(RunPlan plan,
                                                         const DngConversion& conversion)
{
    QList<ProcessResult> results = plan.rejected;
    m_total = int(plan.rejected.size() + plan.files.size());
    m_finished = int(plan.rejected.size());
    QSet<QString> folders;
    for (const PlannedFile& planned : plan.files)
        folders.insert(QFileInfo(planned.finalOutputPath).absolutePath());
    for (const QString& folder : folders) {
        createFolder(folder);
        m_workFolders.in(folder);
    }

    m_jobs.reserve(plan.files.size());
    for (PlannedFile& planned : plan.files) {
        // Numbered, not named after the photo: a name ExifTool's argument stream cannot
        // carry then never reaches it as an output.
        const QFileInfo output(planned.finalOutputPath);
        const QString workPath = m_workFolders.in(output.absolutePath()) +
                                 QStringLiteral("/%1_temp.dng").arg(m_jobs.size() + 1);
        m_jobs.push_back({std::move(planned), workPath});
        m_callbacks.onFileProgress(m_jobs.back().planned.file, FileProgress::queued());
    }
    // Outputs there already: skipped, or a free name found for the new one.
    for (Job& job : m_jobs) {
        if (!entryExists(job.planned.finalOutputPath))
            continue;
        if (m_options.existing == ExistingOutputs::skip)
            skipForExistingOutput(job);
        else if (m_options.existing == ExistingOutputs::keepBoth)
            job.planned.finalOutputPath = freeVariantOf(job.planned.finalOutputPath);
    }

    // Every file was reported queued: the window draws that before the writers start.
    co_await letTheEventLoopTurn();
    if (!m_jobs.empty() && !cancelled()) {
        // Every writer's ExifTool is started at once, before any file; if one cannot
        // start, nothing can be written. No more writers than files.
        const int writers =
            std::min(std::max(m_options.writeConcurrency, 1), static_cast<int>(m_jobs.size()));
        for (int i = 0; i < writers; ++i)
            m_clients.push_back(m_makeClient());
        std::vector<QCoro::Task<>> starts;
        for (auto& client : m_clients)
            starts.push_back(client->start());
        std::exception_ptr startError;
        try {
            co_await awaitAll(starts);
        } catch (...) {
            startError = std::current_exception();
        }
        if (startError) {
            co_await disposeAll(m_clients);
            std::rethrow_exception(startError);
        }

        for (Job& job : m_jobs) {
            if (job.state == Job::State::pending)
                m_queue << &job;
        }
        std::exception_ptr workError;
        try {
            co_await processAll(conversion);
        } catch (...) {
            workError = std::current_exception();
        }
        co_await disposeAll(m_clients);
        if (workError)
            std::rethrow_exception(workError);
    }
    finishUnfinished();
    for (const Job& job : m_jobs)
        results << *job.result;
    co_return results;
}

QCoro::Task<> ProcessingRun::convertOne(Job& job, const DngConversion& conversion)
{
    const FileModel& file = job.planned.file;
    qCDebug(logRun).noquote() << QStringLiteral("转换为DNG: ") + file.name();
    m_callbacks.onFileProgress(file, FileProgress::convertingStarted());
    StepOutcome outcome;
    try {
        if (file.isDng()) {
            // Nothing to convert: the writer makes the tagged copy from the source itself.
            // The source is checked as a converter's output is: a plain TIFF named ".dng"
            // would take the tags and be reported done without being a DNG.
            const std::optional<QString> problem = whyNotADng(file.path());
            outcome = problem ? StepOutcome::failed(QStringLiteral("it is not a DNG: ") + *problem)
                              : StepOutcome::done();
        } else {
            // GCC 12: the task is built outside the co_await (see platform/coroutines.h).
            auto converting = conversion.convertRawToDng(file.path(), job.tempPath);
            outcome = co_await std::move(converting);
        }
    } catch (const std::exception& error) {
        qCDebug(logRun).noquote() << QStringLiteral("转换异常: ") + file.name() +
                                         QStringLiteral(" -> ") + errorText(error);
        job.conversionFailure = errorText(error);
        m_callbacks.onFileProgress(
            file, FileProgress(FileProcessStatus::failed, 0,
                               QStringLiteral("转换异常: ") + errorText(error), errorText(error)));
        removeLeftovers(job);
        co_return;
    }
    if (outcome.succeeded()) {
        job.state = Job::State::converted;
        m_callbacks.onFileProgress(file, FileProgress::convertingFinished());
    } else if (cancelled()) {
        // Stopped half-way: it is reported cancelled with the others at the end.
        removeLeftovers(job);
    } else {
        qCDebug(logRun).noquote() << QStringLiteral("转换失败: ") + file.name();
        job.conversionFailure = outcome.failure;
        m_callbacks.onFileProgress(file, FileProgress(FileProcessStatus::failed, 0,
                                                      QStringLiteral("DNG转换失败"),
                                                      job.conversionFailure));
        removeLeftovers(job);
    }
}

QCoro::Task<> ProcessingRun::processAll(const DngConversion& conversion)
{
    // A cancellation ends every writer's ExifTool at once; the writes under way then end.
    QObject scope;
    if (m_options.cancellation) {
        QObject::connect(m_options.cancellation, &RunCancellation::cancelled, &scope, [this] {
            for (auto& client : m_clients) {
                if (client)
                    client->endAtOnce();
            }
        });
    }
    // Each worker takes a file through conversion and writing before the next, so outputs
    // come early and a run holds no more temporary files than it has workers.
    AsyncSemaphore conversions(m_options.convertConcurrency);
    auto worker = [this, &conversion,
                   &conversions](std::unique_ptr<ExifToolClient>& client) -> QCoro::Task<> {
        while (!m_queue.isEmpty() && !cancelled() && client) {
            Job& job = *m_queue.takeFirst();
            {
                const auto permit = co_await conversions.acquire();
                co_await convertOne(job, conversion);
            }
            if (!cancelled())
                co_await writeOne(job, client);
            if (job.state == Job::State::done || job.state == Job::State::failed)
                m_callbacks.onProgress(++m_finished, m_total);
            // Steps that did not wait: give the window its turn between files.
            co_await nextEventLoopTurn();
        }
    };
    std::vector<QCoro::Task<>> workers;
    for (auto& client : m_clients)
        workers.push_back(worker(client));
    co_await awaitAll(workers);
    // Writers that could not be replaced are gone from the list.
    std::erase(m_clients, nullptr);
}

QCoro::Task<> ProcessingRun::writeOne(Job& job, std::unique_ptr<ExifToolClient>& client)
{
    const PlannedFile& planned = job.planned;
    const FileModel& file = planned.file;
    if (job.conversionFailure) {
        fail(job, 0, QStringLiteral("DNG转换失败"), *job.conversionFailure);
        co_return;
    }
    if (job.state != Job::State::converted)
        co_return; // never converted: the run was cancelled first
    qCDebug(logRun).noquote() << QStringLiteral("写入EXIF: ") + file.name();
    m_callbacks.onFileProgress(file, FileProgress::writingStarted());
    // A converted file is tagged where it is; a DNG is written, tagged, from its source
    // into its working name.
    const std::optional<QString> source =
        file.isDng() ? std::optional<QString>(file.path()) : std::nullopt;
    for (int attempt = 1;; ++attempt) {
        if (source)
            QFile::remove(job.tempPath); // what a died attempt left
        // Which mirrors of the camera the file carries, and the camera it names now, for
        // its history; a file that cannot be read gets neither, and its write says why.
        auto reading = ExifToolService::readFileCamera(*client, source.value_or(job.tempPath));
        const ExifToolService::CameraRead before = co_await std::move(reading);
        StepOutcome outcome = StepOutcome::failed(before.failure.value_or(QString()));
        if (!before.failure && !cancelled()) {
            const ExifToolService::TagList extraTags =
                before.camera ? identity_rewrite::extraTags(*before.camera, planned.identity,
                                                            QDateTime::currentDateTime())
                              : ExifToolService::TagList();
            auto writing = ExifToolService::writeDngExif(*client, job.tempPath, planned.identity,
                                                         extraTags, source);
            outcome = co_await std::move(writing);
        }
        if (cancelled()) {
            removeLeftovers(job); // reported cancelled with the others at the end
            co_return;
        }
        if (outcome.succeeded()) {
            try {
                moveToOutput(job);
                co_return;
            } catch (const std::exception& error) {
                qCDebug(logRun).noquote() << errorText(error);
                outcome = StepOutcome::failed(errorText(error));
            }
        } else if (!client->isRunning()) {
            // ExifTool died under this file: a new one, and this file once more, unless it
            // was ended for giving no answer (the file would only hang it again).
            const bool hung = client->timedOut();
            QFile::remove(job.tempPath + QStringLiteral("_exiftool_tmp"));
            const bool replaced = co_await replaceWriter(client);
            if (replaced && attempt == 1 && !hung) {
                qCDebug(logRun).noquote()
                    << QStringLiteral("ExifTool意外退出，重试: ") + file.name();
                continue;
            }
            if (!replaced)
                outcome.failure = *outcome.failure + QStringLiteral("; ") + *m_writersLost;
        }
        fail(job, 85, QStringLiteral("EXIF写入失败"), *outcome.failure);
        co_return;
    }
}

QCoro::Task<bool> ProcessingRun::replaceWriter(std::unique_ptr<ExifToolClient>& client)
{
    co_await client->dispose();
    client = m_makeClient();
    std::optional<QString> startFailure;
    try {
        co_await client->start();
    } catch (const std::exception& error) {
        startFailure = errorText(error);
    }
    if (!startFailure)
        co_return true;
    m_writersLost = QStringLiteral("ExifTool could not be started again: ") + *startFailure;
    qCDebug(logRun).noquote() << *m_writersLost;
    co_await client->dispose();
    client.reset();
    co_return false;
}

void ProcessingRun::moveToOutput(Job& job)
{
    while (true) {
        try {
            renameFile(job.tempPath, job.planned.finalOutputPath,
                       m_options.existing == ExistingOutputs::replace ? ExistingFile::replace
                                                                      : ExistingFile::keep);
            break;
        } catch (const std::runtime_error&) {
            // An output that appeared since the run started: the same choice as then.
            if (m_options.existing == ExistingOutputs::replace ||
                !entryExists(job.planned.finalOutputPath))
                throw;
            if (m_options.existing == ExistingOutputs::skip) {
                removeLeftovers(job);
                skipForExistingOutput(job);
                return;
            }
            job.planned.finalOutputPath = freeVariantOf(job.planned.finalOutputPath);
        }
    }
    finish(job,
           ProcessResult{.outcome = FileOutcome::done,
                         .message = QStringLiteral("处理完成"),
                         .filePath = job.planned.file.path(),
                         .outputPath = job.planned.finalOutputPath},
           FileProgress::done());
}

void ProcessingRun::skipForExistingOutput(Job& job)
{
    job.state = Job::State::skipped;
    job.result = ProcessResult{.outcome = FileOutcome::skipped,
                               .message = kCancelledMessage,
                               .filePath = job.planned.file.path(),
                               .outputPath = std::nullopt,
                               .reason = kOutputExists};
    m_callbacks.onFileProgress(
        job.planned.file, FileProgress(FileProcessStatus::skipped, 0, std::nullopt, kOutputExists));
    m_callbacks.onProgress(++m_finished, m_total);
}

void ProcessingRun::finish(Job& job, ProcessResult result, const FileProgress& progress)
{
    job.state = result.succeeded() ? Job::State::done : Job::State::failed;
    job.result = std::move(result);
    m_callbacks.onFileProgress(job.planned.file, progress);
}

void ProcessingRun::fail(Job& job, double percent, const QString& message, const QString& reason)
{
    removeLeftovers(job);
    // Tools say a full disk in words of their own ("Error writing output file"); said
    // plainly, a person knows what to do.
    QStorageInfo volume(QFileInfo(job.tempPath).absolutePath());
    const bool full = volume.isValid() && volume.isReady() &&
                      volume.bytesAvailable() < QFileInfo(job.planned.file.path()).size();
    const QString why = full ? systemReason(ENOSPC) + QStringLiteral(" (") + reason + u')' : reason;
    finish(job,
           ProcessResult{.outcome = FileOutcome::failed,
                         .message = message,
                         .filePath = job.planned.file.path(),
                         .reason = why},
           FileProgress(FileProcessStatus::failed, percent, message, why));
}

void ProcessingRun::finishUnfinished()
{
    for (Job& job : m_jobs) {
        if (job.state == Job::State::done || job.state == Job::State::failed ||
            job.state == Job::State::skipped)
            continue;
        if (job.conversionFailure) {
            fail(job, 0, QStringLiteral("DNG转换失败"), *job.conversionFailure);
        } else if (!cancelled() && m_writersLost) {
            fail(job, 0, QStringLiteral("EXIF写入失败"), *m_writersLost);
        } else {
            job.state = Job::State::cancelled;
            removeLeftovers(job);
            job.result = ProcessResult{.outcome = FileOutcome::cancelled,
                                       .message = kCancelledMessage,
                                       .filePath = job.planned.file.path(),
                                       .reason = kCancelledReason};
            m_callbacks.onFileProgress(
                job.planned.file,
                FileProgress(FileProcessStatus::cancelled, 0, std::nullopt, kCancelledReason));
        }
        m_callbacks.onProgress(++m_finished, m_total);
    }
}

void ProcessingRun::removeLeftovers(const Job& job)
{
    QFile::remove(job.tempPath);
    QFile::remove(job.tempPath + QStringLiteral("_exiftool_tmp"));
}

} // namespace velto

#include "camera/favorites_service.h"
#include "cli_support.h"
#include "command_parser.h"
#include "commands.h"
#include "overlay_preference_store.h"
#include "photos/photo_paths.h"
#include "platform/coroutines.h"
#include "platform/logging.h"
#include "platform/termination_signals.h"
#include "progress_display.h"
#include "settings/settings_keys.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include <exception>

namespace velto::cli {
namespace {

constexpr int kMaxJobs = 64;

struct Skipped {
    QString file;
    QString reason;
};

struct RunOutcome {
    QList<ProcessResult> results;
    std::optional<QString> failure; // the whole run failed
};

QCoro::Task<RunOutcome> runPipeline(FileService& service, QList<FileModel> files, int jobs,
                                    TargetCamera camera, std::optional<QString> converter,
                                    ExistingOutputs existing, const RunCancellation& cancellation,
                                    ProgressDisplay& display)
{
    RunOutcome outcome;
    try {
        FileService::PipelineCallbacks callbacks;
        callbacks.onProgress = [&](int done, int total) {
            display.finished(done, total);
        };
        callbacks.onFileProgress = [&](const FileModel& file, const FileProgress& progress) {
            display.report(file, progress);
        };
        // GCC 12: the task is built outside the co_await (see platform/coroutines.h).
        auto run = service.processFilesPipeline(files,
                                                {.convertConcurrency = jobs,
                                                 .writeConcurrency = jobs,
                                                 .camera = camera,
                                                 .converter = converter,
                                                 .cancellation = &cancellation,
                                                 .existing = existing},
                                                std::move(callbacks));
        outcome.results = co_await std::move(run);
    } catch (const std::exception& error) {
        outcome.failure = errorText(error);
    }
    co_return outcome;
}

std::optional<ExistingOutputs> existingOutputsNamed(const QString& name)
{
    if (name == u"skip")
        return ExistingOutputs::skip;
    if (name == u"replace")
        return ExistingOutputs::replace;
    if (name == u"keep-both")
        return ExistingOutputs::keepBoth;
    return std::nullopt;
}

// Why a file cannot be processed, or none.
std::optional<QString> reasonToSkip(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("no such file");
    if (info.isDir())
        return QStringLiteral("is a folder");
    if (!FileService::rawAllowedExtensions().contains(info.suffix()))
        return QStringLiteral("not a RAW or DNG file");
    // A pipe or a device named like a photo would hold the run forever.
    return whyNotReadable(path);
}

// The word of the lines and of the JSON's "status": a file the run was stopped before is
// "skipped", as it always was.
QString statusOf(const ProcessResult& result)
{
    switch (result.outcome) {
    case FileOutcome::done:
        return QStringLiteral("done");
    case FileOutcome::failed:
        return QStringLiteral("failed");
    case FileOutcome::skipped:
    case FileOutcome::cancelled:
        break;
    }
    return QStringLiteral("skipped");
}

} // namespace

int runProcess(CoreServices& services, PreferenceStore& store, const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Write a target camera's identity into new <name>_modified.dng files; the photos "
        "themselves are never changed.");
    const QCommandLineOption camera("camera",
                                    "Target camera: a brand, a space and a model, "
                                    "as listed by `velto-cli cameras`.",
                                    "BRAND MODEL");
    const QCommandLineOption outputDir("output-dir",
                                       "Folder for the outputs (default: the app's output "
                                       "setting, beside each photo unless changed).",
                                       "DIR");
    const QCommandLineOption jobs("jobs", "Files converted and written at once (1-64).", "N", "4");
    const QCommandLineOption json("json", "Print the results as JSON.");
    const QCommandLineOption existing(
        "existing",
        "Where an output exists already: skip the photo (default), replace the output, or "
        "keep both (the new one as <name>_modified-2.dng).",
        "skip|replace|keep-both", "skip");
    parser.addOptions({camera, outputDir, jobs, json, existing});
    parser.addPositionalArgument("FILE", "RAW or DNG photos.", "FILE...");
    if (!parseCommand(parser, arguments))
        return kExitOk;

    if (!parser.isSet(camera))
        throw UsageError("process needs --camera \"BRAND MODEL\"");
    const TargetCamera target = parseCamera(parser.value(camera));
    bool jobsValid = false;
    const int jobCount = parser.value(jobs).toInt(&jobsValid);
    if (!jobsValid || jobCount < 1 || jobCount > kMaxJobs)
        throw UsageError("--jobs must be a number from 1 to 64");
    const QStringList paths = parser.positionalArguments();
    if (paths.isEmpty())
        throw UsageError("process needs at least one FILE");
    const std::optional<ExistingOutputs> existingOutputs =
        existingOutputsNamed(parser.value(existing));
    if (!existingOutputs)
        throw UsageError("--existing must be skip, replace or keep-both");

    OverlayPreferenceStore runStore(store);
    if (parser.isSet(outputDir)) {
        runStore.overlay(settings::kOutputLocationMode, settings::kOutputModeCustom);
        runStore.overlay(settings::kOutputCustomDirectory,
                         QFileInfo(parser.value(outputDir)).absoluteFilePath());
    }
    FileService fileService(services.exifToolService, runStore);

    QList<FileModel> files;
    QList<Skipped> skipped;
    bool needsConverter = false;
    for (const QString& path : paths) {
        const QString absolute = QFileInfo(path).absoluteFilePath();
        if (const auto reason = reasonToSkip(absolute)) {
            skipped.append({path, *reason});
            printError(QStringLiteral("skipped %1: %2\n").arg(path, *reason));
            continue;
        }
        files << *fileService.createFileModelBasic(absolute);
        needsConverter = needsConverter || !files.last().isDng();
    }
    // Looked for once, and only when a photo needs it.
    std::optional<QString> converter;
    if (needsConverter) {
        converter = services.dngConverterResolver.detect().path;
        if (!converter) {
            printError("warning: Adobe DNG Converter was not found, so files that are not DNG "
                       "will fail; set DNG_CONVERTER_PATH to a converter (see README)\n");
        }
    }

    ProgressDisplay display(int(files.size()));
    RunCancellation cancellation;
    // Ctrl-C, SIGTERM or a closed terminal stop the run in order; it still reports.
    TerminationSignals onSignals;
    QObject::connect(&onSignals, &TerminationSignals::received, &cancellation,
                     &RunCancellation::cancel);
    RunOutcome outcome;
    if (!files.isEmpty()) {
        outcome = QCoro::waitFor(runPipeline(fileService, files, jobCount, target, converter,
                                             *existingOutputs, cancellation, display));
    }
    display.close();
    if (outcome.failure) {
        printError(QStringLiteral("velto-cli: the run failed: %1\n").arg(*outcome.failure));
        if (parser.isSet(json)) {
            printJson(QJsonDocument(
                QJsonObject{{"camera", FavoritesService::entryFor(target.brand, target.model)},
                            {"error", *outcome.failure},
                            {"results", QJsonArray()},
                            {"cancelled", cancellation.isCancelled()}}));
        }
        return kExitUsage;
    }

    // One line per file given, in the order given; a file given twice has two results, in
    // that order.
    QHash<QString, QList<ProcessResult>> byFile;
    for (const ProcessResult& result : outcome.results)
        byFile[result.filePath] << result;
    int succeeded = 0;
    int failed = 0;
    QJsonArray results;
    QJsonArray skippedList;
    QString text;
    for (const QString& given : paths) {
        const QString absolute = QFileInfo(given).absoluteFilePath();
        const auto skip = std::find_if(skipped.begin(), skipped.end(),
                                       [&](const Skipped& entry) { return entry.file == given; });
        if (skip != skipped.end()) {
            skippedList.append(QJsonObject{{"file", skip->file}, {"reason", skip->reason}});
            text += QStringLiteral("skipped  %1: %2\n").arg(given, skip->reason);
            continue;
        }
        if (byFile.value(absolute).isEmpty())
            continue;
        const ProcessResult result = byFile[absolute].takeFirst();
        const QString status = statusOf(result);
        succeeded += result.succeeded();
        failed += status == u"failed";
        QJsonObject entry{{"file", result.filePath},
                          {"status", status},
                          {"success", result.succeeded()},
                          {"message", result.message}};
        if (result.outputPath) {
            entry.insert("outputPath", *result.outputPath);
            text += QStringLiteral("%1 %2 -> %3\n")
                        .arg(status.leftJustified(8), result.filePath, *result.outputPath);
        } else {
            text += QStringLiteral("%1 %2: %3\n")
                        .arg(status.leftJustified(8), result.filePath,
                             result.reason.value_or(result.message));
        }
        if (result.reason)
            entry.insert("reason", *result.reason);
        results.append(entry);
    }
    const int skippedCount = int(paths.size()) - succeeded - failed;
    if (parser.isSet(json)) {
        printJson(QJsonDocument(
            QJsonObject{{"camera", FavoritesService::entryFor(target.brand, target.model)},
                        {"results", results},
                        {"skipped", skippedList},
                        {"cancelled", cancellation.isCancelled()},
                        {"summary", QJsonObject{{"succeeded", succeeded},
                                                {"failed", failed},
                                                {"skipped", skippedCount}}}}));
    } else {
        printOut(text +
                 QStringLiteral("%1 %2: %3 succeeded, %4 failed, %5 skipped%6\n")
                     .arg(paths.size())
                     .arg(paths.size() == 1 ? QStringLiteral("file") : QStringLiteral("files"))
                     .arg(succeeded)
                     .arg(failed)
                     .arg(skippedCount)
                     .arg(cancellation.isCancelled() ? QStringLiteral(" (cancelled)") : QString()));
    }
    if (onSignals.signalNumber() != 0)
        return 128 + onSignals.signalNumber();
    return failed == 0 && skippedCount == 0 ? kExitOk : kExitPartial;
}

} // namespace velto::cli

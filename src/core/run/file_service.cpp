#include "run/file_service.h"

#include "converter/dng_conversion.h"
#include "exiftool/identity_rewrite.h"
#include "platform/coroutines.h"
#include "platform/logging.h"
#include "run/file_operations.h"
#include "run/processing_run.h"
#include "run/run_plan.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <exception>

namespace velto {

FileService::FileService(ExifToolService& exifTool, PreferenceStore& store,
                         ClientFactory makeClient)
    : m_exifTool(exifTool), m_store(store), m_makeClient(std::move(makeClient))
{
    if (!m_makeClient) {
        m_makeClient = [this] {
            return std::make_unique<ExifToolClient>(m_exifTool.locator(), m_exifTool.answerLimit());
        };
    }
}

std::optional<FileModel> FileService::createFileModelBasic(const QString& path) const
{
    try {
        const QFileInfo info(path);
        if (!info.exists() || info.isDir())
            return std::nullopt;
        const QString name = FileModel::nameFromPath(path);
        return FileModel({.path = path,
                          .name = name,
                          .extension = FileModel::extensionFromName(name),
                          .size = info.size(),
                          .lastModified = info.lastModified()});
    } catch (const std::exception& error) {
        qCDebug(logFiles).noquote() << QStringLiteral("创建基本文件模型失败: ") + errorText(error);
        return std::nullopt;
    }
}

namespace {

// A record from what the disk says of the file and what ExifTool read in it.
FileService::FileRead recordOf(const std::optional<FileModel>& basic,
                               const ExifToolService::ExifRead& exif)
{
    if (!basic)
        return FileService::FileRead{std::nullopt,
                                     exif.error.value_or(QStringLiteral("no such file"))};
    exif.logFailure();
    FileModel::Fields fields = basic->fields();
    fields.exifMake = ExifToolService::cameraMakeOf(exif.tags);
    fields.exifModel = ExifToolService::cameraModelOf(exif.tags);
    fields.exifDateTime = ExifToolService::dateTimeOf(exif.tags);
    fields.exifLens = ExifToolService::lensOf(exif.tags);
    fields.originalCamera = identity_rewrite::originalCameraOf(exif.tags);
    return FileService::FileRead{FileModel(std::move(fields)), exif.error};
}

} // namespace

QCoro::Task<FileService::FileRead> FileService::readFile(QString path)
{
    auto reading = readFiles({path});
    const QList<FileRead> reads = co_await std::move(reading);
    co_return reads.first();
}

QCoro::Task<QList<FileService::FileRead>> FileService::readFiles(QStringList paths)
{
    QList<std::optional<FileModel>> basics;
    for (const QString& path : std::as_const(paths))
        basics << createFileModelBasic(path);
    QList<FileRead> reads;
    try {
        auto reading = m_exifTool.readExifBatch(paths, ExifToolService::recordTags());
        const QList<ExifToolService::ExifRead> exifs = co_await std::move(reading);
        for (qsizetype i = 0; i < paths.size(); ++i)
            reads << recordOf(basics.at(i), exifs.at(i));
    } catch (const std::exception& error) {
        qCDebug(logFiles).noquote() << QStringLiteral("创建文件模型失败: ") + errorText(error);
        for (qsizetype i = reads.size(); i < paths.size(); ++i)
            reads << FileRead{std::nullopt, errorText(error)};
    }
    co_return reads;
}

const QStringList& FileService::rawAllowedExtensions()
{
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
    RunPlan plan = planRun(files, options.camera, outputLocation());
    const DngConversion conversion(options.converter, options.cancellation);
    ProcessingRun run(std::move(options), std::move(callbacks), m_makeClient);
    // GCC 12: the task is built outside the co_await (see platform/coroutines.h).
    auto execution = run.execute(std::move(plan), conversion);
    co_return co_await std::move(execution);
}

int FileService::existingOutputsOf(const QList<FileModel>& files, const TargetCamera& camera) const
{
    const RunPlan plan = planRun(files, camera, outputLocation());
    return int(std::count_if(plan.files.begin(), plan.files.end(), [](const PlannedFile& planned) {
        return entryExists(planned.finalOutputPath);
    }));
}

} // namespace velto

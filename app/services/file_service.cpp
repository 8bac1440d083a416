#include "services/file_service.h"

#include "models/camera_database.h"
#include "platform/debug_log.h"
#include "services/app_settings.h"
#include "services/file_operations.h"
#include "services/settings_keys.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <exception>
#include <vector>

namespace velto {

struct FileService::PlanEntry {
    FileModel file;
    CameraIdentity identity;
    QString tempDngPath;
    QString finalOutputPath;
    bool converted = false;
};

namespace {

// The file's own choice when it uses one and has it, else the global one, else empty.
QString effective(const FileModel& file, const std::optional<QString>& own,
                  const std::optional<QString>& global)
{
    if (file.useCustomCamera() && own)
        return *own;
    return global.value_or(QString());
}

QString nameWithoutLastExtension(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

QString sourceFolderOf(const FileModel& file)
{
    return QFileInfo(file.path()).absolutePath();
}

// The custom folder when the mode is exactly "custom" and a folder is stored; the
// source's folder otherwise, also when the settings cannot be read.
QString outputFolderFor(const FileModel& file, PreferenceStore& store)
{
    try {
        const AppSettings settings(store);
        const QString mode = settings.getOutputLocationMode();
        const auto custom = settings.getCustomOutputDirectory();
        if (mode == settings::kOutputModeCustom && custom)
            return QDir::cleanPath(*custom);
    } catch (const std::exception&) {
    }
    return sourceFolderOf(file);
}

// Output names for a run: no two files share one, and none is one of the run's sources.
// Compared without letter case, as photo volumes often ignore it.
class OutputNames {
public:
    explicit OutputNames(const QList<FileModel>& files)
    {
        for (const FileModel& file : files)
            m_sources.insert(QFileInfo(file.path()).absoluteFilePath().toLower());
    }

    std::pair<QString, QString> reserve(const QString& folder, const QString& baseName)
    {
        for (int n = 1;; ++n) {
            const QString stem = n == 1 ? baseName : QStringLiteral("%1-%2").arg(baseName).arg(n);
            const QString temp =
                QDir::cleanPath(folder + u'/' + stem + QStringLiteral("_temp.dng"));
            const QString final =
                QDir::cleanPath(folder + u'/' + stem + QStringLiteral("_modified.dng"));
            const QString key = QDir::cleanPath(folder + u'/' + stem).toLower();
            if (m_taken.contains(key) || m_sources.contains(temp.toLower()) ||
                m_sources.contains(final.toLower()))
                continue;
            m_taken.insert(key);
            return {temp, final};
        }
    }

private:
    QSet<QString> m_sources;
    QSet<QString> m_taken;
};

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

FileService::FileService(ExifToolService& exifTool, PreferenceStore& store,
                         ClientFactory makeClient)
    : m_exifTool(exifTool), m_store(store), m_makeClient(std::move(makeClient))
{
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
        const QJsonObject exif = co_await m_exifTool.readExifData(path);
        const auto known = [](const QString& value) -> std::optional<QString> {
            if (value == ExifToolService::kUnknown)
                return std::nullopt;
            return value;
        };
        FileModel::Fields fields = basic->fields();
        fields.exifMake = known(ExifToolService::getCameraMake(exif));
        fields.exifModel = known(ExifToolService::getCameraModel(exif));
        fields.exifDateTime = known(ExifToolService::getDateTime(exif));
        fields.exifLens = known(ExifToolService::getLens(exif));
        co_return FileModel(std::move(fields));
    } catch (const std::exception& error) {
        debugLog(QStringLiteral("创建文件模型失败: ") + errorText(error));
        co_return std::nullopt;
    }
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

std::optional<CameraIdentity> FileService::identityToWrite(const FileModel& file,
                                                           const std::optional<QString>& brand,
                                                           const std::optional<QString>& model)
{
    const QString entryBrand = effective(file, file.customBrand(), brand);
    const QString entryModel = effective(file, file.customModel(), model);
    if (entryBrand.isEmpty() || entryModel.isEmpty())
        return std::nullopt;
    return CameraDatabase::identityFor(entryBrand, entryModel);
}

QCoro::Task<QList<ProcessResult>>
FileService::processFilesPipeline(QList<FileModel> files, int convertConcurrency,
                                  std::optional<QString> brand, std::optional<QString> model,
                                  LogCallback onLog, ProgressCallback onProgress,
                                  FileProgressCallback onFileProgress, int writeConcurrency)
{
    const int total = int(files.size());
    QList<ProcessResult> results;
    std::vector<PlanEntry> plan;
    plan.reserve(files.size());

    // Planning, in input order.
    OutputNames names(files);
    for (const FileModel& file : files) {
        const std::optional<CameraIdentity> identity = identityToWrite(file, brand, model);
        if (!identity) {
            results << ProcessResult{false, QStringLiteral("缺少相机设置信息"), file.path()};
            continue;
        }
        const QString folder = outputFolderFor(file, m_store);
        createFolder(folder);
        const auto [temp, final] = names.reserve(folder, nameWithoutLastExtension(file.name()));
        plan.push_back({file, *identity, temp, final});
        onFileProgress(file, FileProgress::queued());
    }

    // Conversion.
    QList<PlanEntry*> convertQueue;
    for (PlanEntry& entry : plan)
        convertQueue << &entry;
    auto convertWorker = [&]() -> QCoro::Task<> {
        while (!convertQueue.isEmpty()) {
            PlanEntry* entry = convertQueue.takeFirst();
            const FileModel& file = entry->file;
            onLog(QStringLiteral("转换为DNG: ") + file.name());
            onFileProgress(file, FileProgress::convertingStarted());
            try {
                entry->converted =
                    co_await m_exifTool.convertRawToDng(file.path(), entry->tempDngPath);
                if (entry->converted) {
                    onFileProgress(file, FileProgress::convertingFinished());
                } else {
                    onLog(QStringLiteral("转换失败: ") + file.name());
                    onFileProgress(file, FileProgress(FileProcessStatus::failed, 0,
                                                      QStringLiteral("DNG转换失败")));
                }
            } catch (const std::exception& error) {
                onLog(QStringLiteral("转换异常: ") + file.name() + QStringLiteral(" -> ") +
                      errorText(error));
                entry->converted = false;
                onFileProgress(file, FileProgress(FileProcessStatus::failed, 0,
                                                  QStringLiteral("转换异常: ") + errorText(error)));
            }
        }
    };
    {
        std::vector<QCoro::Task<>> workers;
        for (int i = 0; i < std::max(convertConcurrency, 1); ++i)
            workers.push_back(convertWorker());
        co_await awaitAll(workers);
    }

    // Writing: every writer's ExifTool is started at once, before any write.
    std::vector<std::unique_ptr<ExifToolClient>> clients;
    for (int i = 0; i < std::max(writeConcurrency, 1); ++i)
        clients.push_back(m_makeClient());
    {
        std::vector<QCoro::Task<>> starts;
        for (auto& client : clients)
            starts.push_back(client->start());
        std::exception_ptr startError;
        try {
            co_await awaitAll(starts);
        } catch (...) {
            startError = std::current_exception();
        }
        if (startError) {
            co_await disposeAll(clients);
            std::rethrow_exception(startError);
        }
    }

    QList<PlanEntry*> writeQueue;
    for (PlanEntry& entry : plan)
        writeQueue << &entry;
    int finished = int(results.size());
    auto writeOne = [&](PlanEntry& entry, ExifToolClient& client) -> QCoro::Task<> {
        const FileModel& file = entry.file;
        if (!entry.converted) {
            onFileProgress(
                file, FileProgress(FileProcessStatus::failed, 0, QStringLiteral("DNG转换失败")));
            results << ProcessResult{false, QStringLiteral("DNG转换失败"), file.path()};
            co_return;
        }
        try {
            onLog(QStringLiteral("写入EXIF: ") + file.name());
            onFileProgress(file, FileProgress::writingStarted());
            const ExifToolService::TagList extraTags{
                {QStringLiteral("Camera Model Name"), entry.identity.model}};
            const bool written = co_await ExifToolService::writeDngExif(
                client, entry.tempDngPath, entry.finalOutputPath, entry.identity, extraTags);
            if (written) {
                results << ProcessResult{true, QStringLiteral("处理完成"), file.path()};
                onFileProgress(file, FileProgress::done());
            } else {
                results << ProcessResult{false, QStringLiteral("EXIF写入失败"), file.path()};
                onFileProgress(file, FileProgress(FileProcessStatus::failed, 85,
                                                  QStringLiteral("EXIF写入失败")));
            }
        } catch (const std::exception& error) {
            const QString message = QStringLiteral("写入异常: ") + errorText(error);
            results << ProcessResult{false, message, file.path()};
            onFileProgress(file, FileProgress(FileProcessStatus::failed, 85, message));
        }
    };
    auto writeWorker = [&](ExifToolClient& client) -> QCoro::Task<> {
        while (!writeQueue.isEmpty()) {
            PlanEntry* entry = writeQueue.takeFirst();
            try {
                co_await writeOne(*entry, client);
            } catch (...) {
                // Counted and reported even when the handling itself failed; that failure
                // ends this worker.
                onProgress(++finished, total);
                throw;
            }
            onProgress(++finished, total);
        }
    };
    std::exception_ptr writeError;
    {
        std::vector<QCoro::Task<>> workers;
        for (auto& client : clients)
            workers.push_back(writeWorker(*client));
        try {
            co_await awaitAll(workers);
        } catch (...) {
            writeError = std::current_exception();
        }
    }
    co_await disposeAll(clients);
    if (writeError)
        std::rethrow_exception(writeError);
    co_return results;
}

} // namespace velto

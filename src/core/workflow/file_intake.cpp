#include "workflow/file_intake.h"

#include "photos/photo_paths.h"
#include "platform/logging.h"
#include "platform/platform.h"
#include "run/file_service.h"
#include "settings/app_settings.h"
#include "workflow/error_message.h"
#include "workflow/file_table_model.h"

#include <QFileInfo>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <algorithm>

namespace velto {

FileIntake::FileIntake(Platform& platform, AppSettings& settings, FileService& files,
                       FileTableModel& table, ErrorMessage& errors,
                       CurrentLocalizations localizations, QObject* parent)
    : QObject(parent), m_platform(platform), m_settings(settings), m_files(files), m_table(table),
      m_errors(errors), m_localizations(std::move(localizations))
{}

const QStringList& FileIntake::acceptedExtensions()
{
    return FileService::rawAllowedExtensions();
}

void FileIntake::initializeDefaultDirectory()
{
    try {
        std::optional<QString> folder = m_settings.getDefaultDirectory();
        if (!folder) {
            if (qEnvironmentVariableIsSet("HOME"))
                folder = qEnvironmentVariable("HOME");
            if (folder) {
                m_settings.setDefaultDirectory(*folder);
                qCDebug(logFiles).noquote() << QStringLiteral("初始化默认目录: ") + *folder;
            }
        } else {
            qCDebug(logFiles).noquote() << QStringLiteral("使用已保存的默认目录: ") + *folder;
        }
        // The file dialog starts there; the process's working directory stays as it is.
        if (folder && QFileInfo(*folder).isDir())
            qCDebug(logFiles).noquote() << QStringLiteral("应用启动时已切换到默认目录: ") + *folder;
    } catch (const std::exception& error) {
        qCDebug(logFiles).noquote() << QStringLiteral("初始化默认目录失败: ") + errorText(error);
    }
}

std::optional<QString> FileIntake::pickStartFolder() const
{
    try {
        const auto folder = m_settings.getDefaultDirectory();
        if (folder && QFileInfo(*folder).isDir()) {
            qCDebug(logFiles).noquote() << QStringLiteral("选择文件前切换到默认目录: ") + *folder;
            return folder;
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

QCoro::Task<> FileIntake::selectFiles()
{
    QPointer<FileIntake> self(this);
    const std::optional<QString> startFolder = pickStartFolder();
    try {
        const QStringList picked =
            co_await m_platform.fileDialog().pickFiles(acceptedExtensions(), startFolder);
        if (!self || picked.isEmpty())
            co_return;
        addFiles(picked, true);
    } catch (const std::exception& error) {
        if (!self)
            co_return;
        emit loadingChanged();
        m_errors.set(m_localizations().pickFilesFailed(errorText(error)));
    }
}

void FileIntake::addPaths(const QStringList& paths)
{
    if (m_table.isProcessing())
        return;
    const PhotoPaths found = photoPathsIn(paths);
    if (!found.photos.isEmpty())
        addFiles(found.photos, false);
    if (found.skipped > 0) {
        emit notice({m_localizations().itemsSkipped(found.skipped), TopBannerVariant::info,
                     std::chrono::seconds(3)});
    }
}

void FileIntake::removeFile(int row)
{
    m_table.removeAt(row);
}

void FileIntake::clearFiles()
{
    m_table.clear();
}

void FileIntake::addFiles(const QStringList& picked, bool rememberFolder)
{
    if (m_pendingReads == 0)
        m_loadedCount = 0;

    // A path already listed is not added again: progress and outputs are per path.
    QSet<QString> listed;
    for (const FileModel& file : m_table.files())
        listed.insert(file.path());
    QList<FileModel> added;
    for (const QString& path : picked) {
        if (listed.contains(path))
            continue;
        if (std::optional<FileModel> record = m_files.createFileModelBasic(path)) {
            added << *record;
            listed.insert(path);
        }
    }
    m_table.append(added);

    // The picker's next start folder: the folder of the last pick, not of a drop.
    if (rememberFolder) {
        try {
            const QString folder = QFileInfo(picked.first()).absolutePath();
            m_settings.setDefaultDirectory(folder);
            qCDebug(logFiles).noquote() << QStringLiteral("已保存默认目录: ") + folder;
        } catch (const std::exception&) {
        }
    }

    for (const FileModel& file : added)
        m_readQueue << file.path();
    m_pendingReads += int(added.size());
    m_totalCount = m_loadedCount + m_pendingReads;
    emit loadingChanged();
    if (!isLoading())
        emit readsFinished();
    // On the next turn of the event loop: the window first draws the new rows, then the
    // readers' ExifTools start.
    QTimer::singleShot(0, this, &FileIntake::startReaders);
}

void FileIntake::startReaders()
{
    // The read pool bounds the reads; more readers than it has processes would only wait.
    // Counted before starting any: each reader takes its first path at once.
    const qsizetype wanted =
        std::min<qsizetype>(m_files.readersAtOnce() - m_activeReaders, m_readQueue.size());
    for (qsizetype i = 0; i < wanted; ++i) {
        ++m_activeReaders;
        reader(); // runs on its own; it counts itself out when the queue is empty
    }
}

QCoro::Task<> FileIntake::reader()
{
    QPointer<FileIntake> self(this);
    while (!m_readQueue.isEmpty()) {
        const qsizetype count = m_files.photosPerRead(m_readQueue.size());
        const QStringList paths = m_readQueue.mid(0, count);
        m_readQueue.remove(0, count);
        auto reading = m_files.readFiles(paths);
        const QList<FileService::FileRead> reads = co_await std::move(reading);
        if (!self)
            co_return;
        for (qsizetype i = 0; i < paths.size(); ++i)
            takeRead(paths.at(i), reads.at(i));
    }
    --m_activeReaders;
}

void FileIntake::takeRead(const QString& path, const FileService::FileRead& read)
{
    // Found by path: removals or additions meanwhile never misplace a result, and the
    // result for a file removed meanwhile is dropped. A camera chosen for the file while
    // it was read stays.
    if (const std::optional<int> row = m_table.rowOf(path)) {
        std::optional<FileModel> record;
        if (read.record) {
            const FileModel& listed = m_table.file(*row);
            FileModel::Fields fields = read.record->fields();
            fields.customBrand = listed.customBrand();
            fields.customModel = listed.customModel();
            fields.useCustomCamera = listed.useCustomCamera();
            fields.cameraSetTime = listed.cameraSetTime();
            record = FileModel(std::move(fields));
        }
        m_table.setRead(*row, record, read.error);
    }
    countFinishedRead();
}

void FileIntake::countFinishedRead()
{
    ++m_loadedCount;
    --m_pendingReads;
    emit loadingChanged();
    if (!isLoading())
        emit readsFinished();
}

} // namespace velto

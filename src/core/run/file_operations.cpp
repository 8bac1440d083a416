#include "run/file_operations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <stdexcept>

namespace velto {
namespace {

std::filesystem::path toPath(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}

} // namespace

bool fileExistsAt(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

void copyReplacing(const QString& from, const QString& to)
{
    std::error_code error;
    std::filesystem::copy_file(toPath(from), toPath(to),
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
        throw std::runtime_error(QStringLiteral("Cannot copy %1 to %2: %3")
                                     .arg(from, to, QString::fromStdString(error.message()))
                                     .toStdString());
    }
}

void moveReplacing(const QString& from, const QString& to)
{
    std::error_code renameError;
    std::filesystem::rename(toPath(from), toPath(to), renameError);
    if (!renameError)
        return;
    try {
        copyReplacing(from, to);
    } catch (const std::exception& copyError) {
        throw std::runtime_error(QStringLiteral("Cannot move %1 to %2: %3; %4")
                                     .arg(from, to, QString::fromStdString(renameError.message()),
                                          QString::fromUtf8(copyError.what()))
                                     .toStdString());
    }
}

QString createFileExclusively(const QString& preferred)
{
    const QFileInfo info(preferred);
    const QString folder = info.path();
    const QString stem = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    for (int n = 1;; ++n) {
        const QString candidate =
            n == 1 ? preferred : QStringLiteral("%1/%2-%3%4").arg(folder, stem).arg(n).arg(suffix);
        QFile file(candidate);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return candidate;
        // Anything but "it exists" will not change with another name of the same length.
        if (QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink())
            continue;
        throw std::runtime_error(QStringLiteral("Cannot create %1: %2")
                                     .arg(candidate, file.errorString())
                                     .toStdString());
    }
}

void createFolder(const QString& folder)
{
    if (!QDir().mkpath(folder))
        throw std::runtime_error(
            QStringLiteral("Cannot create the folder %1").arg(folder).toStdString());
}

} // namespace velto

#include "run/file_operations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace velto {
namespace {

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

int renameWithoutReplacing(const QByteArray& from, const QByteArray& to)
{
#if defined(Q_OS_LINUX)
    return ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
#elif defined(Q_OS_MACOS)
    return ::renamex_np(from.constData(), to.constData(), RENAME_EXCL);
#else
    // A hard link fails when the name is taken, in one step; the old name then goes.
    if (::link(from.constData(), to.constData()) != 0)
        return -1;
    return ::unlink(from.constData());
#endif
}

[[noreturn]] void fail(const QString& what, int errorNumber)
{
    throw std::runtime_error(
        (what + QStringLiteral(": ") + systemReason(errorNumber)).toStdString());
}

} // namespace

bool fileExistsAt(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

bool entryExists(const QString& path)
{
    const QFileInfo entry(path);
    return entry.exists() || entry.isSymLink();
}

QString systemReason(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC:
        return QStringLiteral("no space left on the device");
    case EDQUOT:
        return QStringLiteral("the disk quota is used up");
    default:
#ifdef __GLIBC__
        // English whatever the locale (strerror follows the locale Qt sets from the
        // environment), as every other reason the programs give.
        if (const char* description = ::strerrordesc_np(errorNumber))
            return QString::fromUtf8(description);
#endif
        return QString::fromLocal8Bit(std::strerror(errorNumber));
    }
}

void renameFile(const QString& from, const QString& to, ExistingFile existing)
{
    const QByteArray source = native(from);
    const QByteArray target = native(to);
    const int result = existing == ExistingFile::keep
                           ? renameWithoutReplacing(source, target)
                           : ::rename(source.constData(), target.constData());
    if (result != 0)
        fail(QStringLiteral("Cannot move %1 to %2").arg(from, to), errno);
}

void copyToNewFile(const QString& from, const QString& to)
{
    std::error_code error;
    // copy_options::none refuses an existing target; the target is created with O_EXCL.
    std::filesystem::copy_file(std::filesystem::path(from.toStdU16String()),
                               std::filesystem::path(to.toStdU16String()),
                               std::filesystem::copy_options::none, error);
    if (error)
        fail(QStringLiteral("Cannot copy %1 to %2").arg(from, to), error.value());
}

void createFolder(const QString& folder)
{
    if (!QDir().mkpath(folder))
        throw std::runtime_error(
            QStringLiteral("Cannot create the folder %1").arg(folder).toStdString());
}

} // namespace velto

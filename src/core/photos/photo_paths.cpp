#include "photos/photo_paths.h"

#include "run/file_service.h"

#include <QDirIterator>
#include <QFileInfo>

namespace velto {
namespace {

bool isPhoto(const QFileInfo& file)
{
    // The accepted list holds each extension in lower and in upper case.
    return FileService::rawAllowedExtensions().contains(file.suffix().toLower());
}

} // namespace

PhotoPaths photoPathsIn(const QStringList& paths)
{
    PhotoPaths found;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (info.isDir()) {
            QStringList inside;
            QDirIterator it(info.absoluteFilePath(), QDir::Files | QDir::Hidden,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QFileInfo file(it.next());
                if (isPhoto(file))
                    inside << file.absoluteFilePath();
                else
                    ++found.skipped;
            }
            inside.sort();
            found.photos << inside;
        } else if (info.isFile() && isPhoto(info)) {
            found.photos << info.absoluteFilePath();
        } else {
            ++found.skipped;
        }
    }
    return found;
}

std::optional<QString> whyNotReadable(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return QStringLiteral("no such file");
    if (file.isDir())
        return QStringLiteral("it is a folder");
    if (!file.isFile())
        return QStringLiteral("it is not a regular file");
    if (!file.isReadable())
        return QStringLiteral("it cannot be read (no permission)");
    return std::nullopt;
}

} // namespace velto

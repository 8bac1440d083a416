#pragma once

#include <QStringList>

#include <optional>

namespace velto {

// What a list of dropped or opened paths holds for the application.
struct PhotoPaths {
    QStringList photos; // in the order given, a folder's photos in name order
    int skipped = 0;    // files that are not photos, and paths that do not exist
};

// The photos among `paths`: files with one of the accepted extensions in any letter case,
// and such files found in folders, searched through their subfolders.
PhotoPaths photoPathsIn(const QStringList& paths);

// Why the file at `path` cannot be read as a photograph, or none: it is missing, a folder,
// not a regular file (a pipe or a device, on which ExifTool would wait forever) or not
// readable.
std::optional<QString> whyNotReadable(const QString& path);

} // namespace velto

#pragma once

#include <QStringList>

namespace velto {

// What a list of dropped or opened paths holds for the application.
struct PhotoPaths {
    QStringList photos; // in the order given, a folder's photos in name order
    int skipped = 0;    // files that are not photos, and paths that do not exist
};

// The photos among `paths`: files with one of the accepted extensions in any letter case,
// and such files found in folders, searched through their subfolders.
PhotoPaths photoPathsIn(const QStringList& paths);

} // namespace velto

#pragma once

#include "settings/preference_store.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace velto {

// The fixed places the locator looks at. Tests point them at temporary folders.
struct ExifToolLocations {
    // The running executable; its bundle's "Resources" folder sits two levels above it.
    QString applicationFilePath;
    // Usual installation paths, in order of preference.
    QStringList usualPaths;

    // The running application and the usual macOS and Linux installation paths.
    static ExifToolLocations standard();
};

// Finds the ExifTool executable and remembers where (preference `exifToolPath`). Only
// existing non-directory files count, symbolic links followed; whether a file is
// executable is not tested. Environment variables are read at each call.
class ExifToolLocator {
public:
    explicit ExifToolLocator(PreferenceStore& store,
                             ExifToolLocations locations = ExifToolLocations::standard());

    // The first that yields a path: the stored path; $EXIFTOOL_PATH; "exiftool", then
    // "exiftool(-k)" in the bundle's Resources folder; the usual paths; $PATH; $HOME/bin;
    // else the bare name "exiftool" for the system's program search. Whatever was found
    // other than the stored path is stored. Never fails.
    QString resolveExifToolPath();

    // "exiftool" in each folder of $PATH, then $HOME/bin/exiftool.
    std::optional<QString> searchExifTool() const;

    // Stores the path; a store failure is ignored.
    void cacheExifToolPath(const QString& path);
    // Forgets the stored path, so that the next resolution searches again. Store failures
    // reach the caller.
    void forgetExifToolPath();

private:
    std::optional<QString> storedPath();
    std::optional<QString> bundledPath() const;

    PreferenceStore& m_store;
    ExifToolLocations m_locations;
    bool m_warnedAboutEnvironment = false;
};

} // namespace velto

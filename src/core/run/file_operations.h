#pragma once

#include <QString>

namespace velto {

// Whether a file (anything but a directory) exists at `path`, symbolic links followed;
// whether it is executable is not tested.
bool fileExistsAt(const QString& path);

// Renames `from` to `to`, replacing a file there. Where a rename is impossible (across
// volumes) the file is copied instead and `from` stays. Throws std::runtime_error when
// neither works.
void moveReplacing(const QString& from, const QString& to);

// Copies `from` to `to`, replacing a file there. Throws std::runtime_error on failure.
void copyReplacing(const QString& from, const QString& to);

// Creates `folder` with any missing parents. Throws std::runtime_error on failure.
void createFolder(const QString& folder);

// Creates a new empty file at `preferred`, or, when something is there already, at the
// first free variant "<name>-2.<extension>", "<name>-3.<extension>", …, never opening an
// existing file. Returns the path created; throws std::runtime_error with the system's
// reason when none can be created.
QString createFileExclusively(const QString& preferred);

} // namespace velto

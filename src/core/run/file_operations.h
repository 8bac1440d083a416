#pragma once

#include <QString>

namespace velto {

// Whether a file (anything but a directory) exists at `path`, symbolic links followed;
// whether it is executable is not tested.
bool fileExistsAt(const QString& path);

// Whether anything, a dangling link included, has the name `path`.
bool entryExists(const QString& path);

// What renameFile does with a file already at the new name.
enum class ExistingFile { replace, keep };

// Gives the file at `from` the name `to` in one step, within one file system. Nothing is
// ever copied and nothing at `to` is opened: a link there is replaced, not followed, and an
// entry the user may not replace (another user's, in a shared folder) fails the call. With
// ExistingFile::keep it fails when anything is at `to`. Throws std::runtime_error with the
// system's reason.
void renameFile(const QString& from, const QString& to, ExistingFile existing);

// Copies `from` into a new file `to`, failing when anything (a link included) is at `to`.
// Throws std::runtime_error with the system's reason.
void copyToNewFile(const QString& from, const QString& to);

// Creates `folder` with any missing parents. Throws std::runtime_error on failure.
void createFolder(const QString& folder);

// The system's description of an error number, in English whatever the locale, with a
// full disk said so plainly.
QString systemReason(int errorNumber);

} // namespace velto

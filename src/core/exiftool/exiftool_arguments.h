#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace velto {

// An argument that cannot be passed to ExifTool exactly as given.
class UnsafeExifToolArgument : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One line of ExifTool's argument-file protocol (without its line feed) that ExifTool
// reads back as exactly `argument`.
//
// ExifTool reads one argument per line, strips leading white space and trailing CR/LF,
// skips lines that start with "#", drops empty lines and removes white space around the
// "=" of "-TAG=VALUE". An argument those rules would change goes as a "#[CSTR]" line, a
// C-escaped string. ExifTool's reader of those lines escapes "$" and "@" instead of keeping
// them, so an argument that needs escaping and holds either is refused: it throws
// UnsafeExifToolArgument rather than let ExifTool read something else.
QByteArray encodeExifToolArgument(const QString& argument);

} // namespace velto

#pragma once

#include <QString>

#include <optional>

namespace velto {

// Why the file at `path` is not a DNG, or none when it is one. A DNG is a TIFF file (either
// byte order) whose first image directory carries the DNGVersion tag; a converter that
// writes a plain TIFF, a JPEG or an empty file has not made a DNG.
std::optional<QString> whyNotADng(const QString& path);

} // namespace velto

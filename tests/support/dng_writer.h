#pragma once

#include <QString>

namespace velto::testing {

// What a generated DNG says about itself; an empty text leaves the tag out.
struct DngTags {
    QString make = QStringLiteral("Canon");
    QString model = QStringLiteral("Canon EOS R5");
    QString lensModel = QStringLiteral("RF24-70mm F2.8 L IS USM");
    QString dateTimeOriginal = QStringLiteral("2024:05:01 10:20:30");
};

// Writes a minimal valid DNG (an 8 x 8 RGB image) that ExifTool identifies as DNG.
// Returns false when the file cannot be written.
bool writeTestDng(const QString& path, const DngTags& tags = {});

} // namespace velto::testing

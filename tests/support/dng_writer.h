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

// The picture: one strip of uncompressed samples, RGB or a single channel.
struct DngImage {
    int width = 8;
    int height = 8;
    int samplesPerPixel = 3; // 3: RGB, 1: one channel
    int bitsPerSample = 8;   // 8 or 16
};

// Writes a minimal valid DNG that ExifTool identifies as DNG. Returns false when the file
// cannot be written.
bool writeTestDng(const QString& path, const DngTags& tags = {}, const DngImage& image = {});

} // namespace velto::testing

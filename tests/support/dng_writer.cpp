#include "support/dng_writer.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QtEndian>

#include <map>

namespace velto::testing {
namespace {

enum Type : quint16 { kByte = 1, kAscii = 2, kShort = 3, kLong = 4 };

struct Entry {
    quint16 type;
    quint32 count;
    QByteArray data; // little-endian value bytes
};

QByteArray le16(quint16 v)
{
    QByteArray b(2, 0);
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le32(quint32 v)
{
    QByteArray b(4, 0);
    qToLittleEndian(v, b.data());
    return b;
}

Entry ascii(const QString& text)
{
    QByteArray bytes = text.toUtf8() + '\0';
    return {kAscii, quint32(bytes.size()), bytes};
}

// A TIFF IFD with its out-of-line values placed at `offset`; `next` is the next IFD.
QByteArray ifdBytes(const std::map<quint16, Entry>& entries, quint32 offset, quint32 next = 0)
{
    QByteArray table = le16(quint16(entries.size()));
    QByteArray extra;
    const quint32 extraStart = offset + 2 + 12 * quint32(entries.size()) + 4;
    for (const auto& [tag, entry] : entries) {
        table += le16(tag) + le16(entry.type) + le32(entry.count);
        if (entry.data.size() <= 4) {
            table += entry.data + QByteArray(4 - entry.data.size(), 0);
        } else {
            table += le32(extraStart + quint32(extra.size()));
            extra += entry.data;
            if (extra.size() % 2)
                extra += '\0';
        }
    }
    return table + le32(next) + extra;
}

} // namespace

bool writeTestDng(const QString& path, const DngTags& tags, const DngImage& image)
{
    const quint16 spp = quint16(image.samplesPerPixel);
    const quint16 bits = quint16(image.bitsPerSample);
    const QByteArray pixels(qsizetype(image.width) * image.height * spp * (bits / 8), char(0x80));
    QByteArray bitsPerSample;
    for (int i = 0; i < spp; ++i)
        bitsPerSample += le16(bits);

    std::map<quint16, Entry> exif;
    if (!tags.dateTimeOriginal.isEmpty())
        exif[36867] = ascii(tags.dateTimeOriginal);
    if (!tags.lensModel.isEmpty())
        exif[42036] = ascii(tags.lensModel);

    // Layout: header, pixels, IFD0, Exif IFD. IFD0's size must be known to place the
    // Exif IFD, so it is built twice.
    const quint32 pixelOffset = 8;
    const quint32 ifd0Offset = pixelOffset + quint32(pixels.size());
    std::map<quint16, Entry> ifd0{
        {254, {kLong, 1, le32(0)}},
        {256, {kLong, 1, le32(quint32(image.width))}},
        {257, {kLong, 1, le32(quint32(image.height))}},
        {258, {kShort, spp, bitsPerSample}},
        {259, {kShort, 1, le16(1)}},
        {262, {kShort, 1, le16(spp == 3 ? 2 : 1)}},
        {273, {kLong, 1, le32(pixelOffset)}},
        {277, {kShort, 1, le16(spp)}},
        {278, {kLong, 1, le32(quint32(image.height))}},
        {279, {kLong, 1, le32(quint32(pixels.size()))}},
        {34665, {kLong, 1, le32(0)}},
        {50706, {kByte, 4, QByteArray("\x01\x04\x00\x00", 4)}},
        {50707, {kByte, 4, QByteArray("\x01\x01\x00\x00", 4)}},
    };
    if (!tags.make.isEmpty())
        ifd0[271] = ascii(tags.make);
    if (!tags.model.isEmpty()) {
        ifd0[272] = ascii(tags.model);
        ifd0[50708] = ascii(tags.make + u' ' + tags.model);
    }
    QByteArray first = ifdBytes(ifd0, ifd0Offset);
    const quint32 exifOffset = ifd0Offset + quint32(first.size()) + (first.size() % 2);
    ifd0[34665] = {kLong, 1, le32(exifOffset)};
    first = ifdBytes(ifd0, ifd0Offset);
    if (first.size() % 2)
        first += '\0';

    const QByteArray file =
        QByteArray("II*\0", 4) + le32(ifd0Offset) + pixels + first + ifdBytes(exif, exifOffset);
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(file) == file.size();
}

} // namespace velto::testing

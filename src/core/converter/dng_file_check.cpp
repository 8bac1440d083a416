#include "converter/dng_file_check.h"

#include <QFile>
#include <QtEndian>

namespace velto {
namespace {

constexpr quint16 kDngVersionTag = 50706;
constexpr int kEntrySize = 12;

} // namespace

std::optional<QString> whyNotADng(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("it cannot be read: %1").arg(file.errorString());
    const QByteArray header = file.read(8);
    if (header.isEmpty())
        return QStringLiteral("the file is empty");
    if (header.startsWith("\xFF\xD8\xFF"))
        return QStringLiteral("it is a JPEG image");
    const bool little = header.startsWith(QByteArrayLiteral("II*\0"));
    const bool big = header.startsWith(QByteArrayLiteral("MM\0*"));
    if (header.size() < 8 || (!little && !big))
        return QStringLiteral("it is not a TIFF-based image");

    const auto read16 = [little](const char* bytes) {
        return little ? qFromLittleEndian<quint16>(bytes) : qFromBigEndian<quint16>(bytes);
    };
    const auto read32 = [little](const char* bytes) {
        return little ? qFromLittleEndian<quint32>(bytes) : qFromBigEndian<quint32>(bytes);
    };
    const quint32 directory = read32(header.constData() + 4);
    QByteArray count;
    if (!file.seek(directory) || (count = file.read(2)).size() != 2)
        return QStringLiteral("its first image directory is missing");
    const quint16 entries = read16(count.constData());
    const QByteArray table = file.read(qint64(entries) * kEntrySize);
    if (table.size() != qsizetype(entries) * kEntrySize)
        return QStringLiteral("its first image directory is cut short");
    for (quint16 i = 0; i < entries; ++i) {
        if (read16(table.constData() + i * kEntrySize) == kDngVersionTag)
            return std::nullopt;
    }
    return QStringLiteral("it is a TIFF image without a DNG version");
}

} // namespace velto

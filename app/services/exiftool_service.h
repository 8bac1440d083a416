#pragma once

#include "models/camera_identity.h"
#include "services/dng_converter_resolver.h"
#include "services/exiftool_client.h"
#include "services/exiftool_locator.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <utility>

namespace velto {

// Reads a photograph's EXIF summary with one-shot ExifTool runs, turns RAW files into DNG
// files (copying DNG inputs, running Adobe DNG Converter for the others) and writes a
// target camera's identity into a DNG through a stay-open client.
class ExifToolService {
public:
    // The text the getters give for a tag the summary lacks.
    static inline const QString kUnknown = QStringLiteral("未知");

    using TagList = QList<std::pair<QString, QString>>;

    ExifToolService(ExifToolLocator& locator, DngConverterResolver& converterResolver)
        : m_locator(locator), m_converterResolver(converterResolver)
    {}

    ExifToolLocator& locator() const { return m_locator; }

    // ExifTool starts and reports its version ("-ver" exits with 0).
    QCoro::Task<bool> isExifToolAvailable();

    // The first object of ExifTool's JSON output for the file: tag name to value. Empty
    // when nothing could be read (logged); never fails.
    QCoro::Task<QJsonObject> readExifData(QString filePath);

    static QString getCameraMake(const QJsonObject& exif);
    static QString getCameraModel(const QJsonObject& exif);
    // LensModel, Lens, LensID, then LensSpec.
    static QString getLens(const QJsonObject& exif);
    // DateTimeOriginal, CreateDate, then DateTime.
    static QString getDateTime(const QJsonObject& exif);

    // Writes the identity's Make, Model and UniqueCameraModel, then each extra tag, into
    // the DNG at `tempDngPath` in place, and moves it to `finalOutputPath` (replacing a
    // file there; copying when it cannot be renamed). True only when ExifTool reported the
    // file written and it now stands at `finalOutputPath`; otherwise false, logged, and
    // the temporary file stays where it is. Never fails.
    static QCoro::Task<bool> writeDngExif(ExifToolClient& client, QString tempDngPath,
                                          QString finalOutputPath, CameraIdentity identity,
                                          TagList extraTags);

    // Makes `outputPath` a DNG of `inputPath`: a DNG input (by its last extension, any
    // case) is copied without looking for the converter; any other file is converted by
    // Adobe DNG Converter. The output's folder is created when missing. True when a DNG
    // now stands at `outputPath`. Every failure is logged and gives false.
    QCoro::Task<bool> convertRawToDng(QString inputPath, QString outputPath);

    // The arguments of one tag write, in the order ExifTool receives them.
    static QStringList writeArguments(const QString& dngPath, const CameraIdentity& identity,
                                      const TagList& extraTags);

private:
    QCoro::Task<bool> convertToDng(QString inputPath, QString outputPath);
    QCoro::Task<bool> convertUsingAdobeDngConverter(QString inputPath, QString outputPath);

    ExifToolLocator& m_locator;
    DngConverterResolver& m_converterResolver;
};

} // namespace velto

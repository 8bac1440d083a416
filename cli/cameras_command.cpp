#include "cli_support.h"
#include "command_parser.h"
#include "commands.h"
#include "models/camera_database.h"
#include "services/file_service.h"

#include <QJsonArray>
#include <QJsonObject>

namespace velto::cli {

int runCameras(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "List the target cameras: brand, model, the EXIF Model and Make written for it.");
    const QCommandLineOption search("search", "Only brands or models containing TEXT.", "TEXT");
    const QCommandLineOption json("json", "Print JSON.");
    parser.addOptions({search, json});
    if (!parseCommand(parser, arguments))
        return kExitOk;
    if (!parser.positionalArguments().isEmpty())
        throw UsageError("cameras takes no file arguments");

    const QList<CameraDatabase::BrandEntry> brands =
        CameraDatabase::filterBrands(parser.value(search));
    QJsonArray list;
    QString text;
    for (const auto& entry : brands) {
        const QString make = FileService::getCameraMake(entry.brand);
        for (const QString& model : entry.models) {
            const QString exifModel = CameraDatabase::getExifModel(model);
            list.append(QJsonObject{{"brand", entry.brand},
                                    {"model", model},
                                    {"exifModel", exifModel},
                                    {"make", make}});
            text += QStringLiteral("%1 %2 %3 %4\n")
                        .arg(entry.brand, -10)
                        .arg(model, -24)
                        .arg(exifModel, -32)
                        .arg(make);
        }
    }
    if (parser.isSet(json))
        printJson(QJsonDocument(list));
    else
        printOut(text);
    return kExitOk;
}

} // namespace velto::cli

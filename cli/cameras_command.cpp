#include "camera/camera_database.h"
#include "cli_support.h"
#include "command_parser.h"
#include "commands.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <array>
#include <vector>

namespace velto::cli {
namespace {

using Columns = std::array<QString, 5>;

// Columns padded to their widest cell, two spaces apart.
QString alignedTable(const std::vector<Columns>& rows)
{
    std::array<qsizetype, 5> widths{};
    for (const Columns& row : rows) {
        for (size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], row[i].size());
    }
    QString text;
    for (const Columns& row : rows) {
        QString line;
        for (size_t i = 0; i < row.size(); ++i)
            line += i + 1 < row.size() ? row[i].leftJustified(widths[i] + 2) : row[i];
        text += line + u'\n';
    }
    return text;
}

} // namespace

int runCameras(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "List the target cameras: brand and model, and the Make, Model and UniqueCameraModel "
        "written for each.");
    const QCommandLineOption search("search", "Only brands or models containing TEXT.", "TEXT");
    const QCommandLineOption json("json", "Print JSON.");
    parser.addOptions({search, json});
    if (!parseCommand(parser, arguments))
        return kExitOk;
    if (!parser.positionalArguments().isEmpty())
        throw UsageError("cameras takes no file arguments");

    QJsonArray list;
    std::vector<Columns> rows{{"BRAND", "MODEL", "MAKE", "EXIF MODEL", "UNIQUECAMERAMODEL"}};
    for (const auto& entry : CameraDatabase::filterBrands(parser.value(search))) {
        for (const QString& model : entry.models) {
            const CameraIdentity identity = CameraDatabase::identityFor(entry.brand, model);
            list.append(QJsonObject{{"brand", entry.brand},
                                    {"model", model},
                                    {"make", identity.make},
                                    {"exifModel", identity.model},
                                    {"uniqueCameraModel", identity.uniqueCameraModel}});
            rows.push_back(
                {entry.brand, model, identity.make, identity.model, identity.uniqueCameraModel});
        }
    }
    if (parser.isSet(json))
        printJson(QJsonDocument(list));
    else
        printOut(alignedTable(rows));
    return kExitOk;
}

} // namespace velto::cli

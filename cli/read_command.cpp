#include "cli_support.h"
#include "command_parser.h"
#include "commands.h"
#include "platform/termination_signals.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonObject>

namespace velto::cli {
namespace {

QCoro::Task<QList<FileService::FileRead>> readAll(FileService& files, QStringList paths)
{
    QList<FileService::FileRead> records(paths.size());
    QList<int> queue;
    for (int i = 0; i < paths.size(); ++i)
        queue << i;
    auto reader = [&]() -> QCoro::Task<> {
        while (!queue.isEmpty()) {
            const QList<int> indexes = queue.mid(0, files.photosPerRead(queue.size()));
            queue.remove(0, indexes.size());
            QStringList batch;
            for (const int index : indexes)
                batch << paths.at(index);
            auto reading = files.readFiles(batch);
            const QList<FileService::FileRead> read = co_await std::move(reading);
            for (qsizetype i = 0; i < indexes.size(); ++i)
                records[indexes.at(i)] = read.at(i);
        }
    };
    std::vector<QCoro::Task<>> readers;
    for (int i = 0; i < files.readersAtOnce(); ++i)
        readers.push_back(reader());
    for (auto& task : readers)
        co_await task;
    co_return records;
}

} // namespace

int runRead(CoreServices& services, const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Show each file's camera make, model, lens and capture time as ExifTool reads them.");
    const QCommandLineOption json("json", "Print JSON.");
    parser.addOption(json);
    parser.addPositionalArgument("FILE", "Photos to read.", "FILE...");
    if (!parseCommand(parser, arguments))
        return kExitOk;
    const QStringList paths = parser.positionalArguments();
    if (paths.isEmpty())
        throw UsageError("read needs at least one FILE");

    // Told to stop, the reads end at once, their ExifTools with them, and nothing is listed.
    TerminationSignals onSignals;
    QObject::connect(&onSignals, &TerminationSignals::received, &onSignals,
                     [&services] { services.exifToolService.readPool().endAtOnce(); });
    const QList<FileService::FileRead> records =
        QCoro::waitFor(readAll(services.fileService, paths));
    // The readers leave now rather than after their idle time.
    QCoro::waitFor(services.exifToolService.readPool().shutDown());
    if (const int signal = onSignals.signalNumber()) {
        printError("velto-cli: stopped\n");
        return 128 + signal;
    }
    QJsonArray list;
    QString text;
    int unreadable = 0;
    for (int i = 0; i < paths.size(); ++i) {
        const std::optional<FileModel>& record = records.at(i).record;
        if (const auto& error = records.at(i).error) {
            ++unreadable;
            list.append(QJsonObject{{"file", paths.at(i)}, {"error", *error}});
            printError(QStringLiteral("%1: %2\n").arg(paths.at(i), *error));
            continue;
        }
        const auto value = [](const std::optional<QString>& v) {
            return v.value_or(QString());
        };
        list.append(QJsonObject{{"file", paths.at(i)},
                                {"make", value(record->exifMake())},
                                {"model", value(record->exifModel())},
                                {"lens", value(record->exifLens())},
                                {"captured", value(record->exifDateTime())},
                                {"originalCamera", value(record->originalCamera())}});
        text += QStringLiteral("%1\n  Make:     %2\n  Model:    %3\n  Lens:     %4\n"
                               "  Captured: %5\n")
                    .arg(paths.at(i), value(record->exifMake()), value(record->exifModel()),
                         value(record->exifLens()), value(record->exifDateTime()));
        // Only for a photo this program rewrote.
        if (const auto original = record->originalCamera())
            text += QStringLiteral("  Rewritten from: %1\n").arg(*original);
    }
    if (parser.isSet(json))
        printJson(QJsonDocument(list));
    else
        printOut(text);
    return unreadable == 0 ? kExitOk : kExitPartial;
}

} // namespace velto::cli

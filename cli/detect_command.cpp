#include "cli_support.h"
#include "command_parser.h"
#include "commands.h"
#include "converter/process_runner.h"
#include "platform/logging.h"
#include "platform/termination_signals.h"
#include "run/run_cancellation.h"

#include <QCoroTask>

namespace velto::cli {
namespace {

QString statusName(DngConverterStatus status)
{
    switch (status) {
    case DngConverterStatus::available:
        return "available";
    case DngConverterStatus::unavailable:
        return "not detected";
    case DngConverterStatus::unknown:
        break;
    }
    return "unknown (detection failed)";
}

QCoro::Task<QString> exifToolVersion(QString program, const RunCancellation& cancellation)
{
    try {
        const QStringList arguments{"-ver"};
        const ProcessOutput output = co_await velto::runProcess(program, arguments, &cancellation);
        if (output.succeeded())
            co_return QString::fromUtf8(output.standardOutput).trimmed();
        co_return QStringLiteral("not working (exit status %1)").arg(output.exitCode);
    } catch (const std::exception& error) {
        co_return QStringLiteral("not available: %1").arg(errorText(error));
    }
}

} // namespace

int runDetect(CoreServices& services, const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Show where ExifTool and Adobe DNG Converter were found. Once found, a tool's path is "
        "remembered and used from then on.");
    const QCommandLineOption forget(
        "forget", "Forget the remembered paths and search again (EXIFTOOL_PATH and "
                  "DNG_CONVERTER_PATH then count again), for the app too.");
    parser.addOption(forget);
    if (!parseCommand(parser, arguments))
        return kExitOk;
    if (!parser.positionalArguments().isEmpty())
        throw UsageError("detect takes no arguments");
    if (parser.isSet(forget)) {
        services.exifToolLocator.forgetExifToolPath();
        services.dngConverterResolver.forgetPath();
    }

    const QString exiftool = services.exifToolLocator.resolveExifToolPath();
    // An ExifTool that never answers can be stopped like any other command.
    RunCancellation cancellation;
    TerminationSignals onSignals;
    QObject::connect(&onSignals, &TerminationSignals::received, &cancellation,
                     &RunCancellation::cancel);
    const QString version = QCoro::waitFor(exifToolVersion(exiftool, cancellation));
    if (const int signal = onSignals.signalNumber()) {
        printError("velto-cli: stopped\n");
        return 128 + signal;
    }
    const DngConverterDetectResult converter = services.dngConverterResolver.detect();
    printOut(QStringLiteral("ExifTool:               %1\n"
                            "ExifTool version:       %2\n"
                            "DNG converter:          %3\n"
                            "DNG converter path:     %4\n"
                            "DNG converter version:  %5\n")
                 .arg(exiftool, version, statusName(converter.status), converter.path.value_or("-"),
                      converter.version.value_or("-")));
    return kExitOk;
}

} // namespace velto::cli

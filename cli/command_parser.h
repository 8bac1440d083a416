#pragma once

#include "cli_support.h"
#include "platform/logging.h"

#include <QCommandLineParser>

namespace velto::cli {

// Parses a command's arguments; prints the help and returns false for --help, throws
// UsageError for anything it does not understand. Every command takes --verbose, which
// prints the developers' log on standard error.
inline bool parseCommand(QCommandLineParser& parser, const QStringList& arguments)
{
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption verbose(QStringLiteral("verbose"),
                                     QStringLiteral("Print the debug log on standard error."));
    parser.addOption(verbose);
    if (!parser.parse(arguments))
        throw UsageError(parser.errorText().toStdString());
    if (parser.isSet(help)) {
        printOut(parser.helpText());
        return false;
    }
    if (parser.isSet(verbose))
        enableDebugLog();
    return true;
}

} // namespace velto::cli

#pragma once

#include "cli_support.h"

#include <QCommandLineParser>

namespace velto::cli {

// Parses a command's arguments; prints the help and returns false for --help, throws
// UsageError for anything it does not understand.
inline bool parseCommand(QCommandLineParser& parser, const QStringList& arguments)
{
    const QCommandLineOption help = parser.addHelpOption();
    if (!parser.parse(arguments))
        throw UsageError(parser.errorText().toStdString());
    if (parser.isSet(help)) {
        printOut(parser.helpText());
        return false;
    }
    return true;
}

} // namespace velto::cli

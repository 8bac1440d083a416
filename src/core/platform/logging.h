#pragma once

#include <QLoggingCategory>
#include <QString>

#include <exception>

namespace velto {

// The developers' log: plain lines on standard error, never shown to the user and never
// localized. Each area has a category of its own whose debug lines are off by default, so
// a person starting either program from a terminal sees nothing; QT_LOGGING_RULES (for
// example "velto.*.debug=true" or "velto.exiftool.debug=true") or velto-cli's --verbose
// switch them on.
Q_DECLARE_LOGGING_CATEGORY(logApp)
Q_DECLARE_LOGGING_CATEGORY(logCameras)
Q_DECLARE_LOGGING_CATEGORY(logConverter)
Q_DECLARE_LOGGING_CATEGORY(logExifTool)
Q_DECLARE_LOGGING_CATEGORY(logFiles)
Q_DECLARE_LOGGING_CATEGORY(logRun)
Q_DECLARE_LOGGING_CATEGORY(logSettings)

// Switches on the debug lines of every category above.
void enableDebugLog();

// A failure's own description, as logs and messages show it.
inline QString errorText(const std::exception& error)
{
    return QString::fromUtf8(error.what());
}

} // namespace velto

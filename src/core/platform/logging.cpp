#include "platform/logging.h"

namespace velto {

Q_LOGGING_CATEGORY(logApp, "velto.app", QtWarningMsg)
Q_LOGGING_CATEGORY(logCameras, "velto.cameras", QtWarningMsg)
Q_LOGGING_CATEGORY(logConverter, "velto.converter", QtWarningMsg)
Q_LOGGING_CATEGORY(logExifTool, "velto.exiftool", QtWarningMsg)
Q_LOGGING_CATEGORY(logFiles, "velto.files", QtWarningMsg)
Q_LOGGING_CATEGORY(logRun, "velto.run", QtWarningMsg)
Q_LOGGING_CATEGORY(logSettings, "velto.settings", QtWarningMsg)

void enableDebugLog()
{
    QLoggingCategory::setFilterRules(QStringLiteral("velto.*.debug=true"));
}

} // namespace velto

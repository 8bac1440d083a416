#pragma once

#include "camera/target_camera.h"

#include <QJsonDocument>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace velto::cli {

// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitPartial = 1; // some files failed or were skipped
inline constexpr int kExitUsage = 2;   // a usage error or a failure of the whole run

// A mistake in how the command was called; its text is shown with a pointer to --help.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void printOut(const QString& text);
void printError(const QString& text);
void printJson(const QJsonDocument& document);

// The catalogue entry "BRAND MODEL" (the brand, one space, a display model). Throws
// UsageError naming the nearest catalogue entries when there is none.
TargetCamera parseCamera(const QString& text);

// The catalogue entries closest to `text`, best first.
QStringList nearestCameras(const QString& text, int count = 3);

} // namespace velto::cli

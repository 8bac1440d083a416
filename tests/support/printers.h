#pragma once

// Readable gtest failure messages for Qt and application values.

#include "camera/camera_identity.h"
#include "camera/target_camera.h"
#include "l10n/app_locale.h"
#include "run/process_status.h"
#include "settings/app_settings.h"
#include "workflow/notice.h"

#include <QRectF>
#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* out)
{
    *out << '[' << list.join(QStringLiteral(", ")).toStdString() << ']';
}

inline void PrintTo(const QRectF& rect, std::ostream* out)
{
    *out << rect.left() << ',' << rect.top() << ' ' << rect.width() << 'x' << rect.height();
}

namespace velto {

inline void PrintTo(const AppLocale& locale, std::ostream* out)
{
    *out << locale.toString().toStdString();
}

inline void PrintTo(const CameraIdentity& identity, std::ostream* out)
{
    *out << '{' << identity.make.toStdString() << " | " << identity.model.toStdString() << " | "
         << identity.uniqueCameraModel.toStdString() << '}';
}

inline void PrintTo(const TargetCamera& camera, std::ostream* out)
{
    *out << '{' << camera.brand.toStdString() << " | " << camera.model.toStdString() << '}';
}

inline void PrintTo(const OutputLocation& location, std::ostream* out)
{
    *out << '{' << (location.mode == OutputMode::custom ? "custom" : "source") << ' '
         << location.customDirectory.value_or("(none)").toStdString() << '}';
}

inline void PrintTo(const Notice& notice, std::ostream* out)
{
    static const char* const variants[] = {"success", "info", "warning", "error"};
    *out << '{' << notice.message.toStdString() << ", " << variants[int(notice.variant)] << ", "
         << notice.duration.count() << " ms}";
}

inline const char* outcomeName(FileOutcome outcome)
{
    switch (outcome) {
    case FileOutcome::done:
        return "done";
    case FileOutcome::failed:
        return "failed";
    case FileOutcome::skipped:
        return "skipped";
    case FileOutcome::cancelled:
        return "cancelled";
    }
    return "?";
}

inline void PrintTo(const ProcessResult& result, std::ostream* out)
{
    *out << '{' << outcomeName(result.outcome) << ' ' << result.filePath.toStdString() << ' '
         << result.message.toStdString();
    if (result.outputPath)
        *out << " -> " << result.outputPath->toStdString();
    if (result.reason)
        *out << " reason: " << result.reason->toStdString();
    *out << '}';
}

inline void PrintTo(const FileProgress& progress, std::ostream* out)
{
    static const char* const stages[] = {"queued", "converting", "writing",  "done",
                                         "failed", "skipped",    "cancelled"};
    *out << '{' << stages[int(progress.status())] << ' ' << progress.percent() << '%';
    if (progress.message())
        *out << ' ' << progress.message()->toStdString();
    if (progress.reason())
        *out << " reason: " << progress.reason()->toStdString();
    *out << '}';
}

namespace testing {

// Base of a row in a table of test cases, `struct Row : NamedCase<Row>`: the row prints
// as its name in test output.
template <class Row> struct NamedCase {
    const char* name;

    friend void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }
};

} // namespace testing

} // namespace velto

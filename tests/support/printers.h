#pragma once

// Readable gtest failure messages for Qt and application values.

#include "camera/camera_identity.h"
#include "l10n/app_locale.h"
#include "run/process_status.h"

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

inline void PrintTo(const ProcessResult& result, std::ostream* out)
{
    *out << result.toString().toStdString();
    if (result.reason)
        *out << " reason: " << result.reason->toStdString();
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

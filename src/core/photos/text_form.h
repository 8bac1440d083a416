#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// Pieces shared by the records' debug-log text forms and JSON forms.
namespace velto::textform {

// An optional text, or "null" when absent.
inline QString orNull(const std::optional<QString>& text)
{
    return text.value_or(QStringLiteral("null"));
}

inline QString boolean(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// The shortest text that reads back as the same number, always with a fractional part
// ("50.0", "12.5").
QString number(double value);

// ISO 8601 local date-time with milliseconds and no offset: "2024-05-01T10:20:30.000".
QString isoLocal(const QDateTime& time);

} // namespace velto::textform

/*
 * Builds the reads and writes that record a camera identity change in a DNG. readArguments asks
 * for the IFD0 and XMP-tiff camera tags with -G1 group names, and fileCameraOf picks them out by
 * those names. extraTags rewrites only the copies the file already had and appends an XMP history
 * event whose Parameters text comes from eventParameters. originalCameraOf parses that text back,
 * so both rely on kEventPrefix and kEventSeparator.
 */
#include "exiftool/identity_rewrite.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <cstdlib>

namespace velto::identity_rewrite {
namespace {

const QString kEventPrefix = QStringLiteral("camera identity from ");
const QString kEventSeparator = QStringLiteral(" to ");

// A value inside ExifTool's serialized structure: its special characters behind "|".
QString structValue(QString value)
{
    // Each of , [ ] { } | gets a "|" before it: "a,b" becomes "a|,b".
    static const QRegularExpression special(QStringLiteral(R"(([,\[\]{}|]))"));
    value.replace(special, QStringLiteral("|\\1"));
    // Leading spaces would be dropped.
    if (value.startsWith(u' '))
        value.prepend(u'|');
    return value;
}

// The values of a list tag as ExifTool's JSON gives them: one as a plain value, more as an
// array.
QStringList listValues(const QJsonValue& value)
{
    // An array gives each item; absent or null gives none; anything else gives one value.
    if (value.isArray()) {
        QStringList values;
        for (const QJsonValue& item : value.toArray())
            values << item.toVariant().toString();
        return values;
    }
    if (value.isUndefined() || value.isNull())
        return {};
    return {value.toVariant().toString()};
}

QString text(const QJsonObject& tags, const char* key)
{
    // An absent key gives an empty string.
    return tags.value(QLatin1String(key)).toVariant().toString();
}

// "2026:12:15 22:00:00+01:00", as ExifTool writes XMP dates.
QString exifDateTime(const QDateTime& when)
{
    // Seconds to minutes: -5400 gives -90, written "-01:30".
    const int offset = when.offsetFromUtc() / 60;
    return when.toString(QStringLiteral("yyyy:MM:dd HH:mm:ss")) +
           QStringLiteral("%1%2:%3")
               .arg(offset < 0 ? QStringLiteral("-") : QStringLiteral("+"))
               .arg(std::abs(offset) / 60, 2, 10, QLatin1Char('0'))
               .arg(std::abs(offset) % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

QStringList readArguments()
{
    return {QStringLiteral("-j"),
            QStringLiteral("-G1"),
            QStringLiteral("-IFD0:Make"),
            QStringLiteral("-IFD0:Model"),
            QStringLiteral("-IFD0:UniqueCameraModel"),
            QStringLiteral("-IFD0:LocalizedCameraModel"),
            QStringLiteral("-XMP-tiff:Make"),
            QStringLiteral("-XMP-tiff:Model")};
}

FileCamera fileCameraOf(const QJsonObject& tags)
{
    return {.make = text(tags, "IFD0:Make"),
            .model = text(tags, "IFD0:Model"),
            .uniqueCameraModel = text(tags, "IFD0:UniqueCameraModel"),
            .hasXmpMake = tags.contains(QStringLiteral("XMP-tiff:Make")),
            .hasXmpModel = tags.contains(QStringLiteral("XMP-tiff:Model")),
            .hasLocalizedModel = tags.contains(QStringLiteral("IFD0:LocalizedCameraModel"))};
}

QString describe(const QString& make, const QString& model, const QString& uniqueCameraModel)
{
    // Make "A" with an empty model gives "A"; trimmed so a missing part leaves no space.
    if (uniqueCameraModel.isEmpty())
        return QStringList{make, model}.join(u' ').trimmed();
    // Unique "U" and model "M" give "U (M)".
    return model.isEmpty() ? uniqueCameraModel
                           : QStringLiteral("%1 (%2)").arg(uniqueCameraModel, model);
}

QString eventParameters(const FileCamera& before, const CameraIdentity& after)
{
    return kEventPrefix + describe(before.make, before.model, before.uniqueCameraModel) +
           kEventSeparator + describe(after.make, after.model, after.uniqueCameraModel);
}

QList<std::pair<QString, QString>> extraTags(const FileCamera& before, const CameraIdentity& after,
                                             const QDateTime& when, const QString& softwareAgent)
{
    QList<std::pair<QString, QString>> tags;
    // Only tags the file already held are rewritten, so no new XMP-tiff or localized tag appears.
    if (before.hasXmpMake)
        tags.append({QStringLiteral("XMP-tiff:Make"), after.make});
    if (before.hasXmpModel)
        tags.append({QStringLiteral("XMP-tiff:Model"), after.model});
    if (before.hasLocalizedModel)
        tags.append({QStringLiteral("IFD0:LocalizedCameraModel"), after.model});
    const QString agent =
        softwareAgent.isEmpty() ? QStringLiteral("Velto Studio " VELTO_VERSION) : softwareAgent;
    const QString event =
        QStringLiteral("{Action=edited,Changed=/metadata,Parameters=%1,SoftwareAgent=%2,When=%3}")
            .arg(structValue(eventParameters(before, after)), structValue(agent),
                 structValue(exifDateTime(when)));
    // "History+" appends the event to the existing list.
    tags.append({QStringLiteral("XMP-xmpMM:History+"), event});
    return tags;
}

std::optional<QString> originalCameraOf(const QJsonObject& tags)
{
    // By the parameters alone: the history's flattened lists line up only where every
    // event has every field, and other programs' events often lack parameters.
    for (const QString& event : listValues(tags.value(QStringLiteral("HistoryParameters")))) {
        if (!event.startsWith(kEventPrefix))
            continue;
        // The last separator, so "camera identity from X to Y to Z" gives "X to Y".
        const qsizetype separator = event.lastIndexOf(kEventSeparator);
        // Strictly past the prefix, so an empty before-name is skipped; the first matching event
        // in list order wins.
        if (separator > kEventPrefix.size())
            return event.mid(kEventPrefix.size(), separator - kEventPrefix.size());
    }
    return std::nullopt;
}

} // namespace velto::identity_rewrite

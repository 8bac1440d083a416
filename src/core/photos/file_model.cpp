#include "photos/file_model.h"

#include "photos/text_form.h"

#include <QJsonValue>

namespace velto {
namespace {

QJsonValue jsonOf(const std::optional<QString>& text)
{
    return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

QJsonValue jsonOf(const std::optional<QDateTime>& time)
{
    return time ? QJsonValue(textform::isoLocal(*time)) : QJsonValue(QJsonValue::Null);
}

template <class T> size_t hashOf(const std::optional<T>& value, size_t seed)
{
    return value ? qHash(*value, seed) : seed ^ 0x9e3779b9u;
}

} // namespace

FileModel::FileModel(Fields fields) : m_fields(std::move(fields)) {}

QString FileModel::nameFromPath(const QString& path)
{
    return path.section(u'/', -1);
}

QString FileModel::extensionFromName(const QString& name)
{
    return name.contains(u'.') ? name.section(u'.', -1) : QString();
}

bool FileModel::isDngPath(const QString& path)
{
    return extensionFromName(nameFromPath(path)).compare(u"dng", Qt::CaseInsensitive) == 0;
}

FileModel FileModel::copyWith(const CameraChange& change) const
{
    Fields fields = m_fields;
    if (change.cameraSetTime)
        fields.cameraSetTime = change.cameraSetTime;
    if (change.customBrand)
        fields.customBrand = change.customBrand;
    if (change.customModel)
        fields.customModel = change.customModel;
    if (change.useCustomCamera)
        fields.useCustomCamera = *change.useCustomCamera;
    return FileModel(std::move(fields));
}

bool FileModel::hasValidCameraSettings(const QString& globalBrand, const QString& globalModel) const
{
    const QString brand =
        m_fields.useCustomCamera && m_fields.customBrand ? *m_fields.customBrand : globalBrand;
    const QString model =
        m_fields.useCustomCamera && m_fields.customModel ? *m_fields.customModel : globalModel;
    return !brand.isEmpty() && !model.isEmpty();
}

QString FileModel::formattedSize() const
{
    const qint64 size = m_fields.size;
    if (size < 1024)
        return QString::number(size) + u'B';
    if (size < 1024 * 1024)
        return QString::number(size / 1024.0, 'f', 1) + QStringLiteral("KB");
    if (size < 1024 * 1024 * 1024)
        return QString::number(size / (1024.0 * 1024), 'f', 1) + QStringLiteral("MB");
    return QString::number(size / (1024.0 * 1024 * 1024), 'f', 1) + QStringLiteral("GB");
}

OrderedJsonObject FileModel::toJson() const
{
    OrderedJsonObject json;
    json.insert(QStringLiteral("path"), m_fields.path)
        .insert(QStringLiteral("name"), m_fields.name)
        .insert(QStringLiteral("extension"), m_fields.extension)
        .insert(QStringLiteral("size"), m_fields.size)
        .insert(QStringLiteral("lastModified"), textform::isoLocal(m_fields.lastModified))
        .insert(QStringLiteral("status"), nameOf(status()))
        .insert(QStringLiteral("errorMessage"), jsonOf(errorMessage()))
        .insert(QStringLiteral("customBrand"), jsonOf(m_fields.customBrand))
        .insert(QStringLiteral("customModel"), jsonOf(m_fields.customModel))
        .insert(QStringLiteral("useCustomCamera"), m_fields.useCustomCamera)
        .insert(QStringLiteral("cameraSetTime"), jsonOf(m_fields.cameraSetTime))
        .insert(QStringLiteral("exifMake"), jsonOf(m_fields.exifMake))
        .insert(QStringLiteral("exifModel"), jsonOf(m_fields.exifModel))
        .insert(QStringLiteral("exifLens"), jsonOf(m_fields.exifLens))
        .insert(QStringLiteral("exifDateTime"), jsonOf(m_fields.exifDateTime));
    return json;
}

QString FileModel::toString() const
{
    return QStringLiteral("FileModel(path: ") + m_fields.path + QStringLiteral(", name: ") +
           m_fields.name + QStringLiteral(", extension: ") + m_fields.extension +
           QStringLiteral(", size: ") + QString::number(m_fields.size) +
           QStringLiteral(", status: ") + velto::toString(status()) + u')';
}

bool operator==(const FileModel& a, const FileModel& b)
{
    const FileModel::Fields& x = a.m_fields;
    const FileModel::Fields& y = b.m_fields;
    return x.path == y.path && x.name == y.name && x.extension == y.extension && x.size == y.size &&
           x.lastModified == y.lastModified && x.customBrand == y.customBrand &&
           x.customModel == y.customModel && x.useCustomCamera == y.useCustomCamera &&
           x.cameraSetTime == y.cameraSetTime && x.exifMake == y.exifMake &&
           x.exifModel == y.exifModel && x.exifLens == y.exifLens &&
           x.exifDateTime == y.exifDateTime;
}

size_t qHash(const FileModel& file, size_t seed) noexcept
{
    const FileModel::Fields& f = file.fields();
    seed = qHashMulti(seed, f.path, f.name, f.extension, f.size, f.lastModified, f.useCustomCamera);
    for (const auto* text :
         {&f.customBrand, &f.customModel, &f.exifMake, &f.exifModel, &f.exifLens, &f.exifDateTime})
        seed = hashOf(*text, seed);
    return hashOf(f.cameraSetTime, seed);
}

} // namespace velto

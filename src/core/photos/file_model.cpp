#include "photos/file_model.h"

namespace velto {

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

TargetCamera FileModel::targetCamera(const TargetCamera& global) const
{
    const bool own = m_fields.useCustomCamera;
    return {own && m_fields.customBrand ? *m_fields.customBrand : global.brand,
            own && m_fields.customModel ? *m_fields.customModel : global.model};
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

} // namespace velto

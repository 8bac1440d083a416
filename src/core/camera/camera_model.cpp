#include "camera/camera_model.h"

#include "photos/text_form.h"

namespace velto {

OrderedJsonObject CameraModel::toJson() const
{
    OrderedJsonObject json;
    json.insert(QStringLiteral("brand"), brand)
        .insert(QStringLiteral("displayName"), displayName)
        .insert(QStringLiteral("exifModel"), exifModel)
        .insert(QStringLiteral("isFavorite"), isFavorite);
    return json;
}

QString CameraModel::toString() const
{
    return QStringLiteral("CameraModel(brand: ") + brand + QStringLiteral(", displayName: ") +
           displayName + QStringLiteral(", exifModel: ") + exifModel +
           QStringLiteral(", isFavorite: ") + textform::boolean(isFavorite) + u')';
}

size_t qHash(const CameraModel& camera, size_t seed) noexcept
{
    return qHashMulti(seed, camera.brand, camera.displayName, camera.exifModel);
}

} // namespace velto

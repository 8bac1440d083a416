#pragma once

#include "photos/ordered_json.h"

#include <QHashFunctions>
#include <QString>

namespace velto {

// One camera of the catalogue: brand, the name photographers use, and the exact Model
// string the camera records in its files.
struct CameraModel {
    QString brand;
    QString displayName;
    QString exifModel;
    bool isFavorite = false;

    OrderedJsonObject toJson() const;
    // "CameraModel(brand: Sony, displayName: α7R V, exifModel: ILCE-7RM5, isFavorite: false)"
    QString toString() const;

    // The favourite flag plays no part in identity.
    friend bool operator==(const CameraModel& a, const CameraModel& b)
    {
        return a.brand == b.brand && a.displayName == b.displayName && a.exifModel == b.exifModel;
    }
};

size_t qHash(const CameraModel& camera, size_t seed = 0) noexcept;

} // namespace velto

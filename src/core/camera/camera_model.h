#pragma once

#include <QString>

namespace velto {

// One camera of the catalogue: brand, the name photographers use, and the exact Model
// string the camera records in its files.
struct CameraModel {
    QString brand;
    QString displayName;
    QString exifModel;

    friend bool operator==(const CameraModel&, const CameraModel&) = default;
};

} // namespace velto

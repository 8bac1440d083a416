#pragma once

#include <QString>

namespace velto {

// What a DNG says about the camera that took it. A RAW developer applies a camera's
// built-in profiles only when UniqueCameraModel is exactly the name Adobe's profiles are
// restricted to (for most bodies neither "Make Model" nor the Model alone: Make "NIKON
// CORPORATION", Model "NIKON Z6_3", UniqueCameraModel "Nikon Z 6_3"). Make and Model are
// what the real camera records.
struct CameraIdentity {
    QString make;
    QString model;
    QString uniqueCameraModel;

    friend bool operator==(const CameraIdentity&, const CameraIdentity&) = default;
};

} // namespace velto

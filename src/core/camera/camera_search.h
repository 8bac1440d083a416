#pragma once

#include "camera/camera_database.h"

#include <QList>
#include <QString>
#include <QStringList>

// The catalogue cameras a search text finds, as photographers type them. Letter case,
// spaces, hyphens and underscores do not count; "a" stands for "α"; a Roman numeral after
// a model's name, and its "Mark" forms, also match their digits ("iii" = "3" =
// "mark iii" = "m3", "r5 ii" = "R5 Mark II", "gr3x" = "GR IIIx"). A camera is found by its
// display name, its brand with it, its EXIF Model and its UniqueCameraModel ("ilce-7rm5",
// "z63"); a brand's name finds all its cameras.
namespace velto::camera_search {

// How well a camera matches: one of its names is the text, begins with it, or holds it.
enum class Rank { exact, prefix, contains };

struct Match {
    const CameraDatabase::Camera* camera;
    Rank rank;
};

// The matching cameras, best first (exact, prefix, the rest), in catalogue order within
// each rank. A text that is empty once spaces and separators are dropped finds none.
QList<Match> find(const QString& query);

// The forms a text is compared in: letters folded, separators dropped, numerals as they
// are and as digits. The first is the text as typed, separators dropped.
QStringList formsOf(const QString& text);

} // namespace velto::camera_search

#pragma once

#include "camera/camera_identity.h"
#include "camera/camera_model.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace velto {

// The built-in catalogue of target cameras. Every table is constant and its order is
// part of its meaning: lists show brands and models in table order, and reverse lookups
// take the first match.
class CameraDatabase {
public:
    // One target camera: its brand, the name photographers use, and the identity a run
    // writes for it.
    struct Camera {
        QString brand;
        QString displayName;
        CameraIdentity identity;
        // The Model an earlier release of Velto Studio wrote for this camera, when it
        // differs from the real one; files it produced still name this camera. Empty when
        // there is none.
        QString earlierModel;

        // Whether a file recording `exifModel` as its Model was taken by (or written as)
        // this camera; letter case ignored.
        bool isRecordedAs(const QString& exifModel) const;
    };
    struct BrandEntry {
        QString brand;
        QStringList models; // display names
    };
    using NamePair = std::pair<QString, QString>;
    struct PopularEntry {
        QString brand;
        QString model;
    };

    CameraDatabase() = delete;

    // Every camera, one row each, brands grouped and in the order of the brand list.
    static const QList<Camera>& cameras();
    // Brand to its display models, Ricoh first.
    static const QList<BrandEntry>& brandModels();
    // Brand to the EXIF Make written for a camera of that brand the catalogue does not
    // list, Sony first. The order decides which brand a Make shared by two brands
    // ("RICOH IMAGING COMPANY, LTD.": Pentax and Ricoh) stands for.
    static const QList<NamePair>& brandMakes();
    static const QList<PopularEntry>& popularModels();

    // The brands in catalogue order, and the display models of one brand (empty for an
    // unknown brand).
    static QStringList brands();
    static QStringList modelsOf(const QString& brand);

    // The camera of a display name (exact), or null.
    static const Camera* find(const QString& displayName);

    // The brands and models a search text finds (camera_search.h): brands in the order of
    // their best match, each with its matching models, best first, and catalogue order
    // among equals; a brand's name keeps all its models. An empty text gives the whole
    // catalogue.
    static QList<BrandEntry> filterBrands(const QString& query);

    // The EXIF Model recorded by the camera of this display name; the name itself when
    // the catalogue has no such camera. The lookup is exact.
    static QString getExifModel(const QString& displayName);

    // The Make written for a brand (letter case ignored) by the brand table; any other
    // brand in upper case.
    static QString brandMake(const QString& brand);

    // The identity to write for a target camera: the catalogue's when `brand` (letter case
    // ignored) lists `displayName`; otherwise Make by brandMake, Model by getExifModel and
    // UniqueCameraModel as Make + " " + Model.
    static CameraIdentity identityFor(const QString& brand, const QString& displayName);

    // Reverse lookups from what a file records; letter case ignored (full Unicode), nothing
    // trimmed. The display name of the camera recording `exifModel` as its Model (also as
    // an earlier release wrote it); the brand listing a display name (exact); the brand
    // whose table Make, or the Make one of its cameras records, is `make`, the first in the
    // brand table's order.
    static std::optional<QString> findDisplayByExifModel(const std::optional<QString>& exifModel);
    static std::optional<QString> findBrandByDisplayName(const QString& displayName);
    static std::optional<QString> findBrandByMake(const std::optional<QString>& make);

    // A new list holding the first popular model.
    static QList<CameraModel> getPopularModels();
};

} // namespace velto

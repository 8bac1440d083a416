#pragma once

#include "models/camera_model.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace velto {

// The built-in catalogue of target cameras. Every table is constant and its order is
// part of its meaning: lists show brands and models in table order, and reverse lookups
// take the first match.
class CameraDatabase {
public:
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

    // Brand to its display models, Ricoh first.
    static const QList<BrandEntry>& brandModels();
    // Display name to EXIF Model. Three Canon bodies have no entry.
    static const QList<NamePair>& exifModelMap();
    // Brand to the EXIF Make its cameras record, Sony first.
    static const QList<NamePair>& brandMakes();
    static const QList<PopularEntry>& popularModels();

    // The brands in catalogue order, and the display models of one brand (empty for an
    // unknown brand).
    static QStringList brands();
    static QStringList modelsOf(const QString& brand);

    // The brands and models matching a search text, in catalogue order: a model matches
    // when its brand or its own name contains the text, both lower-cased (a brand match
    // keeps all its models). Brands without a match are left out; an empty text gives the
    // whole catalogue. The text is not trimmed.
    static QList<BrandEntry> filterBrands(const QString& query);

    // The EXIF Model recorded by the camera of this display name; the name itself when
    // the catalogue has no entry for it. The lookup is exact.
    static QString getExifModel(const QString& displayName);

    // A new list holding the first popular model.
    static QList<CameraModel> getPopularModels();
};

} // namespace velto

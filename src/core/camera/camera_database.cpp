#include "camera/camera_database.h"

#include "camera/camera_search.h"

#include <QHash>

namespace velto {

namespace {

struct Row {
    const char16_t* brand;
    const char16_t* displayName;
    const char16_t* make;
    const char16_t* model;
    const char16_t* uniqueCameraModel;
    const char16_t* earlierModel = u"";
};

// One row per camera: brand, display name, then what is written for it: Make and Model as
// the real camera records them, and UniqueCameraModel as Adobe names the camera (which
// often differs from both: "Nikon Z 6_3", "Sony ILCE-7RM5", "Panasonic DC-G99" for the
// G97). A sixth value is the Model an earlier release wrote instead. The public source and
// the confidence of every value are in tests/data/camera_identities.tsv, which the tests
// hold this table to.
// clang-format off
constexpr Row kRows[] = {
    {u"Ricoh", u"GR III", u"RICOH IMAGING COMPANY, LTD.", u"RICOH GR III", u"RICOH GR III", u"GR III"},
    {u"Ricoh", u"GR IIIx", u"RICOH IMAGING COMPANY, LTD.", u"RICOH GR IIIx", u"RICOH GR IIIx", u"GR IIIx"},
    {u"Ricoh", u"GR III HDF", u"RICOH IMAGING COMPANY, LTD.", u"RICOH GR III HDF", u"RICOH GR III HDF", u"GR III HDF"},
    {u"Ricoh", u"GR IIIx HDF", u"RICOH IMAGING COMPANY, LTD.", u"RICOH GR IIIx HDF", u"RICOH GR IIIx HDF", u"GR IIIx HDF"},
    {u"Ricoh", u"GR IV", u"RICOH IMAGING COMPANY, LTD.", u"RICOH GR IV", u"RICOH GR IV", u"GR IV"},

    {u"Fujifilm", u"X-T5", u"FUJIFILM", u"X-T5", u"Fujifilm X-T5"},
    {u"Fujifilm", u"X-T50", u"FUJIFILM", u"X-T50", u"Fujifilm X-T50"},
    {u"Fujifilm", u"X-H2S", u"FUJIFILM", u"X-H2S", u"Fujifilm X-H2S"},
    {u"Fujifilm", u"X-H2", u"FUJIFILM", u"X-H2", u"Fujifilm X-H2"},
    {u"Fujifilm", u"X-T4", u"FUJIFILM", u"X-T4", u"Fujifilm X-T4"},
    {u"Fujifilm", u"X-S10", u"FUJIFILM", u"X-S10", u"Fujifilm X-S10"},
    {u"Fujifilm", u"X-T30 II", u"FUJIFILM", u"X-T30 II", u"Fujifilm X-T30 II"},
    {u"Fujifilm", u"GFX100S II", u"FUJIFILM", u"GFX100S II", u"Fujifilm GFX 100S II"},
    {u"Fujifilm", u"GFX100S", u"FUJIFILM", u"GFX100S", u"Fujifilm GFX 100S"},
    {u"Fujifilm", u"GFX50S II", u"FUJIFILM", u"GFX50S II", u"Fujifilm GFX 50S II"},
    {u"Fujifilm", u"X-Pro3", u"FUJIFILM", u"X-Pro3", u"Fujifilm X-Pro3"},
    {u"Fujifilm", u"X100VI", u"FUJIFILM", u"X100VI", u"Fujifilm X100VI"},
    {u"Fujifilm", u"X100V", u"FUJIFILM", u"X100V", u"Fujifilm X100V"},
    {u"Fujifilm", u"X-M5", u"FUJIFILM", u"X-M5", u"Fujifilm X-M5"},
    {u"Fujifilm", u"X-E4", u"FUJIFILM", u"X-E4", u"Fujifilm X-E4"},

    {u"Sigma", u"BF", u"SIGMA", u"SIGMA BF", u"SIGMA BF", u"BF"},
    {u"Sigma", u"fp", u"SIGMA", u"SIGMA fp", u"SIGMA fp", u"fp"},
    {u"Sigma", u"fp L", u"SIGMA", u"SIGMA fp L", u"SIGMA fp L", u"fp L"},

    {u"Sony", u"α7R V", u"SONY", u"ILCE-7RM5", u"Sony ILCE-7RM5"},
    {u"Sony", u"α7 IV", u"SONY", u"ILCE-7M4", u"Sony ILCE-7M4"},
    {u"Sony", u"α7R IV", u"SONY", u"ILCE-7RM4", u"Sony ILCE-7RM4"},
    {u"Sony", u"α7S III", u"SONY", u"ILCE-7SM3", u"Sony ILCE-7SM3"},
    {u"Sony", u"α7C", u"SONY", u"ILCE-7C", u"Sony ILCE-7C"},
    {u"Sony", u"α6700", u"SONY", u"ILCE-6700", u"Sony ILCE-6700"},
    {u"Sony", u"α6600", u"SONY", u"ILCE-6600", u"Sony ILCE-6600"},
    {u"Sony", u"α1", u"SONY", u"ILCE-1", u"Sony ILCE-1"},
    {u"Sony", u"α9 II", u"SONY", u"ILCE-9M2", u"Sony ILCE-9M2"},
    {u"Sony", u"FX3", u"SONY", u"ILME-FX3", u"Sony ILME-FX3"},
    {u"Sony", u"FX30", u"SONY", u"ILME-FX30", u"Sony ILME-FX30"},
    {u"Sony", u"α7R III", u"SONY", u"ILCE-7RM3", u"Sony ILCE-7RM3"},
    {u"Sony", u"α6400", u"SONY", u"ILCE-6400", u"Sony ILCE-6400"},
    {u"Sony", u"RX1R III", u"SONY", u"DSC-RX1RM3", u"Sony DSC-RX1RM3"},

    {u"Canon", u"EOS R1", u"Canon", u"Canon EOS R1", u"Canon EOS R1"},
    {u"Canon", u"EOS R5", u"Canon", u"Canon EOS R5", u"Canon EOS R5"},
    {u"Canon", u"EOS R5 Mark II", u"Canon", u"Canon EOS R5m2", u"Canon EOS R5 Mark II", u"Canon EOS R5 Mark II"},
    {u"Canon", u"EOS R6", u"Canon", u"Canon EOS R6", u"Canon EOS R6"},
    {u"Canon", u"EOS R6 Mark II", u"Canon", u"Canon EOS R6m2", u"Canon EOS R6 Mark II", u"Canon EOS R6 Mark II"},
    {u"Canon", u"EOS R7", u"Canon", u"Canon EOS R7", u"Canon EOS R7"},
    {u"Canon", u"EOS R8", u"Canon", u"Canon EOS R8", u"Canon EOS R8"},
    {u"Canon", u"EOS R10", u"Canon", u"Canon EOS R10", u"Canon EOS R10"},
    {u"Canon", u"EOS R50", u"Canon", u"Canon EOS R50", u"Canon EOS R50"},
    {u"Canon", u"EOS R50 V", u"Canon", u"Canon EOS R50 V", u"Canon EOS R50 V"},
    {u"Canon", u"EOS 5D Mark IV", u"Canon", u"Canon EOS 5D Mark IV", u"Canon EOS 5D Mark IV"},
    {u"Canon", u"EOS 6D Mark II", u"Canon", u"Canon EOS 6D Mark II", u"Canon EOS 6D Mark II"},
    {u"Canon", u"EOS 90D", u"Canon", u"Canon EOS 90D", u"Canon EOS 90D"},
    {u"Canon", u"EOS M50 Mark II", u"Canon", u"Canon EOS M50m2", u"Canon EOS M50 Mark II", u"Canon EOS M50 Mark II"},
    {u"Canon", u"EOS-1D X Mark III", u"Canon", u"Canon EOS-1D X Mark III", u"Canon EOS-1D X Mark III", u"EOS-1D X Mark III"},
    {u"Canon", u"EOS 5DS R", u"Canon", u"Canon EOS 5DS R", u"Canon EOS 5DS R", u"EOS 5DS R"},
    {u"Canon", u"EOS 7D Mark II", u"Canon", u"Canon EOS 7D Mark II", u"Canon EOS 7D Mark II", u"EOS 7D Mark II"},

    {u"Nikon", u"Z9", u"NIKON CORPORATION", u"NIKON Z 9", u"Nikon Z 9"},
    {u"Nikon", u"Z8", u"NIKON CORPORATION", u"NIKON Z 8", u"NIKON Z 8"},
    {u"Nikon", u"Z7 II", u"NIKON CORPORATION", u"NIKON Z 7_2", u"Nikon Z 7_2"},
    {u"Nikon", u"Z6 III", u"NIKON CORPORATION", u"NIKON Z6_3", u"Nikon Z 6_3", u"NIKON Z 6_3"},
    {u"Nikon", u"Z6 II", u"NIKON CORPORATION", u"NIKON Z 6_2", u"Nikon Z 6_2"},
    {u"Nikon", u"Z5 II", u"NIKON CORPORATION", u"NIKON Z5_2", u"Nikon Z 5_2", u"NIKON Z 5_2"},
    {u"Nikon", u"Z5", u"NIKON CORPORATION", u"NIKON Z 5", u"Nikon Z 5"},
    {u"Nikon", u"Zf", u"NIKON CORPORATION", u"NIKON Z f", u"Nikon Z f"},
    {u"Nikon", u"Z fc", u"NIKON CORPORATION", u"NIKON Z fc", u"Nikon Z fc"},
    {u"Nikon", u"Z50 II", u"NIKON CORPORATION", u"NIKON Z50_2", u"Nikon Z 50_2", u"NIKON Z 50_2"},
    {u"Nikon", u"Z30", u"NIKON CORPORATION", u"NIKON Z 30", u"Nikon Z 30"},
    {u"Nikon", u"D850", u"NIKON CORPORATION", u"NIKON D850", u"Nikon D850"},
    {u"Nikon", u"D780", u"NIKON CORPORATION", u"NIKON D780", u"Nikon D780"},
    {u"Nikon", u"D750", u"NIKON CORPORATION", u"NIKON D750", u"Nikon D750"},
    {u"Nikon", u"D500", u"NIKON CORPORATION", u"NIKON D500", u"Nikon D500"},
    {u"Nikon", u"D7500", u"NIKON CORPORATION", u"NIKON D7500", u"Nikon D7500"},
    {u"Nikon", u"D5600", u"NIKON CORPORATION", u"NIKON D5600", u"Nikon D5600"},

    {u"Olympus", u"OM-1 Mark II", u"OM Digital Solutions", u"OM-1MarkII", u"OM Digital Solutions OM-1 Mark II"},
    {u"Olympus", u"OM-1", u"OM Digital Solutions", u"OM-1", u"OM Digital Solutions OM-1"},
    {u"Olympus", u"E-M1 Mark III", u"OLYMPUS CORPORATION", u"E-M1MarkIII", u"Olympus E-M1 Mark III"},
    {u"Olympus", u"E-M5 Mark III", u"OLYMPUS CORPORATION", u"E-M5MarkIII", u"Olympus E-M5 Mark III"},
    {u"Olympus", u"E-M10 Mark IV", u"OLYMPUS CORPORATION", u"E-M10MarkIV", u"Olympus E-M10 Mark IV"},
    {u"Olympus", u"PEN E-P7", u"OLYMPUS CORPORATION", u"E-P7", u"Olympus E-P7"},
    {u"Olympus", u"OM-5 Mark II", u"OM Digital Solutions", u"OM-5MarkII", u"OM Digital Solutions OM-5 Mark II"},
    {u"Olympus", u"OM-5", u"OM Digital Solutions", u"OM-5", u"OM Digital Solutions OM-5"},
    {u"Olympus", u"E-M1X", u"OLYMPUS CORPORATION", u"E-M1X", u"Olympus E-M1X"},

    {u"Panasonic", u"GH7", u"Panasonic", u"DC-GH7", u"Panasonic DC-GH7"},
    {u"Panasonic", u"GH6", u"Panasonic", u"DC-GH6", u"Panasonic DC-GH6"},
    {u"Panasonic", u"GH5S", u"Panasonic", u"DC-GH5S", u"Panasonic DC-GH5S"},
    {u"Panasonic", u"G9", u"Panasonic", u"DC-G9", u"Panasonic DC-G9"},
    {u"Panasonic", u"GX9", u"Panasonic", u"DC-GX9", u"Panasonic DC-GX9"},
    {u"Panasonic", u"G100", u"Panasonic", u"DC-G100", u"Panasonic DC-G100"},
    {u"Panasonic", u"G100D", u"Panasonic", u"DC-G100D", u"Panasonic DC-G100"},
    {u"Panasonic", u"G97", u"Panasonic", u"DC-G97", u"Panasonic DC-G99"},
    {u"Panasonic", u"S9", u"Panasonic", u"DC-S9", u"Panasonic DC-S9"},
    {u"Panasonic", u"S5", u"Panasonic", u"DC-S5", u"Panasonic DC-S5"},
    {u"Panasonic", u"S5D", u"Panasonic", u"DC-S5D", u"Panasonic DC-S5"},
    {u"Panasonic", u"S1R", u"Panasonic", u"DC-S1R", u"Panasonic DC-S1R"},
    {u"Panasonic", u"S1H", u"Panasonic", u"DC-S1H", u"Panasonic DC-S1H"},
    {u"Panasonic", u"DC-S5 II", u"Panasonic", u"DC-S5M2", u"Panasonic DC-S5M2"},
    {u"Panasonic", u"DC-G9 II", u"Panasonic", u"DC-G9M2", u"Panasonic DC-G9M2"},

    {u"Leica", u"M8", u"Leica Camera AG", u"M8 Digital Camera", u"M8 Digital Camera", u"LEICA M8"},

    {u"Pentax", u"K-3 Mark III", u"RICOH IMAGING COMPANY, LTD.", u"PENTAX K-3 Mark III", u"PENTAX K-3 Mark III"},
    {u"Pentax", u"K-3 Mark III Monochrome", u"RICOH IMAGING COMPANY, LTD.", u"PENTAX K-3 Mark III Monochrome", u"PENTAX K-3 Mark III Monochrome"},
    {u"Pentax", u"KP", u"RICOH IMAGING COMPANY, LTD.", u"PENTAX KP", u"Pentax KP"},
    {u"Pentax", u"K-70", u"RICOH IMAGING COMPANY, LTD.", u"PENTAX K-70", u"PENTAX K-70"},
    {u"Pentax", u"K-1 Mark II", u"RICOH IMAGING COMPANY, LTD.", u"PENTAX K-1 Mark II", u"Pentax K-1 Mark II"},
    {u"Pentax", u"645Z", u"RICOH IMAGING COMPANY, LTD.", u"PENTAX 645Z", u"Pentax 645Z"},
};
// clang-format on

QString text(const char16_t* value)
{
    return QStringView(value).toString();
}

} // namespace

bool CameraDatabase::Camera::isRecordedAs(const QString& exifModel) const
{
    const QString wanted = exifModel.toLower();
    return identity.model.toLower() == wanted ||
           (!earlierModel.isEmpty() && earlierModel.toLower() == wanted);
}

const QList<CameraDatabase::Camera>& CameraDatabase::cameras()
{
    static const QList<Camera> table = [] {
        QList<Camera> cameras;
        for (const Row& row : kRows) {
            cameras.append({text(row.brand),
                            text(row.displayName),
                            {text(row.make), text(row.model), text(row.uniqueCameraModel)},
                            text(row.earlierModel)});
        }
        return cameras;
    }();
    return table;
}

const QList<CameraDatabase::BrandEntry>& CameraDatabase::brandModels()
{
    static const QList<BrandEntry> table = [] {
        QList<BrandEntry> brands;
        for (const Camera& camera : cameras()) {
            if (brands.isEmpty() || brands.last().brand != camera.brand)
                brands.append({camera.brand, {}});
            brands.last().models << camera.displayName;
        }
        return brands;
    }();
    return table;
}

const QList<CameraDatabase::NamePair>& CameraDatabase::brandMakes()
{
    static const QList<NamePair> table{
        {QStringLiteral("Sony"), QStringLiteral("SONY")},
        {QStringLiteral("Canon"), QStringLiteral("Canon")},
        {QStringLiteral("Nikon"), QStringLiteral("NIKON CORPORATION")},
        {QStringLiteral("Fujifilm"), QStringLiteral("FUJIFILM")},
        {QStringLiteral("Olympus"), QStringLiteral("OLYMPUS CORPORATION")},
        {QStringLiteral("Panasonic"), QStringLiteral("Panasonic")},
        {QStringLiteral("Leica"), QStringLiteral("LEICA")},
        {QStringLiteral("Pentax"), QStringLiteral("RICOH IMAGING COMPANY, LTD.")},
        {QStringLiteral("Sigma"), QStringLiteral("SIGMA")},
        {QStringLiteral("Ricoh"), QStringLiteral("RICOH")},
    };
    return table;
}

const QList<CameraDatabase::PopularEntry>& CameraDatabase::popularModels()
{
    static const QList<PopularEntry> table{
        {QStringLiteral("Sony"), QStringLiteral("α7R V")},
        {QStringLiteral("Sony"), QStringLiteral("α7 IV")},
        {QStringLiteral("Canon"), QStringLiteral("EOS R5")},
        {QStringLiteral("Canon"), QStringLiteral("EOS R6 Mark II")},
        {QStringLiteral("Nikon"), QStringLiteral("Z9")},
        {QStringLiteral("Nikon"), QStringLiteral("Z8")},
        {QStringLiteral("Fujifilm"), QStringLiteral("X-T5")},
        {QStringLiteral("Fujifilm"), QStringLiteral("X100VI")},
        {QStringLiteral("Olympus"), QStringLiteral("OM-1")},
        {QStringLiteral("Panasonic"), QStringLiteral("GH7")},
    };
    return table;
}

QStringList CameraDatabase::brands()
{
    QStringList brands;
    for (const BrandEntry& entry : brandModels())
        brands << entry.brand;
    return brands;
}

QStringList CameraDatabase::modelsOf(const QString& brand)
{
    for (const BrandEntry& entry : brandModels()) {
        if (entry.brand == brand)
            return entry.models;
    }
    return {};
}

QList<CameraDatabase::BrandEntry> CameraDatabase::filterBrands(const QString& query)
{
    // Spaces alone are no search yet.
    if (camera_search::formsOf(query).first().isEmpty())
        return brandModels();
    // Brands in the order of their best match, each with its matching models, best first.
    QList<BrandEntry> filtered;
    for (const camera_search::Match& match : camera_search::find(query)) {
        const auto entry = std::find_if(filtered.begin(), filtered.end(), [&](const auto& brand) {
            return brand.brand == match.camera->brand;
        });
        if (entry == filtered.end())
            filtered.append({match.camera->brand, {match.camera->displayName}});
        else
            entry->models << match.camera->displayName;
    }
    return filtered;
}

const CameraDatabase::Camera* CameraDatabase::find(const QString& displayName)
{
    static const QHash<QString, const Camera*> byDisplayName = [] {
        QHash<QString, const Camera*> index;
        for (const Camera& camera : cameras())
            index.insert(camera.displayName, &camera);
        return index;
    }();
    return byDisplayName.value(displayName);
}

QString CameraDatabase::getExifModel(const QString& displayName)
{
    const Camera* camera = find(displayName);
    return camera ? camera->identity.model : displayName;
}

QString CameraDatabase::brandMake(const QString& brand)
{
    const QString lower = brand.toLower();
    for (const auto& [catalogueBrand, make] : brandMakes()) {
        if (catalogueBrand.toLower() == lower)
            return make;
    }
    return brand.toUpper();
}

CameraIdentity CameraDatabase::identityFor(const QString& brand, const QString& displayName)
{
    const Camera* camera = find(displayName);
    if (camera && camera->brand.toLower() == brand.toLower())
        return camera->identity;
    const QString make = brandMake(brand);
    const QString model = getExifModel(displayName);
    return {make, model, make + u' ' + model};
}

std::optional<QString>
CameraDatabase::findDisplayByExifModel(const std::optional<QString>& exifModel)
{
    if (!exifModel || exifModel->isEmpty())
        return std::nullopt;
    for (const Camera& camera : cameras()) {
        if (camera.isRecordedAs(*exifModel))
            return camera.displayName;
    }
    return std::nullopt;
}

std::optional<QString> CameraDatabase::findBrandByDisplayName(const QString& displayName)
{
    for (const auto& entry : brandModels()) {
        if (entry.models.contains(displayName))
            return entry.brand;
    }
    return std::nullopt;
}

std::optional<QString> CameraDatabase::findBrandByMake(const std::optional<QString>& make)
{
    if (!make || make->isEmpty())
        return std::nullopt;
    const QString wanted = make->toLower();
    // A brand stands for its table Make and for the Makes its cameras record ("OM Digital
    // Solutions" besides "OLYMPUS CORPORATION"); the brand table's order decides.
    for (const auto& [brand, brandMake] : brandMakes()) {
        if (brandMake.toLower() == wanted)
            return brand;
        for (const Camera& camera : cameras()) {
            if (camera.brand == brand && camera.identity.make.toLower() == wanted)
                return brand;
        }
    }
    return std::nullopt;
}

QList<CameraModel> CameraDatabase::getPopularModels()
{
    const PopularEntry& first = popularModels().first();
    return {CameraModel{first.brand, first.model, getExifModel(first.model)}};
}

} // namespace velto

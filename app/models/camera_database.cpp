/*
 * Serves a fixed camera catalogue from four function-local static tables, each built on its first
 * call and then shared by reference for the life of the program. brandModels drives the brand
 * list, the per-brand model lists and search filtering. exifModelMap is turned once into a hash
 * that getExifModel reads, and popularModels supplies getPopularModels. The tables are linked only
 * by equal strings: a display name finds its EXIF Model, and a popular entry its brand and model,
 * solely by exact match. Renaming a model therefore means editing every table that spells it.
 */
#include "models/camera_database.h"

#include <QHash>

namespace velto {

// Ten brand entries, each with its display models. The list order is the order brands() and
// filterBrands() give, and the model order inside an entry is kept by both modelsOf() and
// filterBrands(). C++ runs a local static initializer once, even with concurrent first calls, so
// every caller receives the same list.
const QList<CameraDatabase::BrandEntry>& CameraDatabase::brandModels()
{
    // Each model list holds display names. The same strings must appear as keys in exifModelMap
    // for getExifModel to translate them instead of passing them through.
    static const QList<BrandEntry> table{
        {QStringLiteral("Ricoh"),
         {QStringLiteral("GR III"), QStringLiteral("GR IIIx"), QStringLiteral("GR III HDF"),
          QStringLiteral("GR IIIx HDF"), QStringLiteral("GR IV")}},
        {QStringLiteral("Fujifilm"),
         {QStringLiteral("X-T5"), QStringLiteral("X-T50"), QStringLiteral("X-H2S"),
          QStringLiteral("X-H2"), QStringLiteral("X-T4"), QStringLiteral("X-S10"),
          QStringLiteral("X-T30 II"), QStringLiteral("GFX100S II"), QStringLiteral("GFX100S"),
          QStringLiteral("GFX50S II"), QStringLiteral("X-Pro3"), QStringLiteral("X100VI"),
          QStringLiteral("X100V"), QStringLiteral("X-M5"), QStringLiteral("X-E4")}},
        {QStringLiteral("Sigma"),
         {QStringLiteral("BF"), QStringLiteral("fp"), QStringLiteral("fp L")}},
        {QStringLiteral("Sony"),
         {QStringLiteral("α7R V"), QStringLiteral("α7 IV"), QStringLiteral("α7R IV"),
          QStringLiteral("α7S III"), QStringLiteral("α7C"), QStringLiteral("α6700"),
          QStringLiteral("α6600"), QStringLiteral("α1"), QStringLiteral("α9 II"),
          QStringLiteral("FX3"), QStringLiteral("FX30"), QStringLiteral("α7R III"),
          QStringLiteral("α6400"), QStringLiteral("RX1R III")}},
        {QStringLiteral("Canon"),
         {QStringLiteral("EOS R1"), QStringLiteral("EOS R5"), QStringLiteral("EOS R5 Mark II"),
          QStringLiteral("EOS R6"), QStringLiteral("EOS R6 Mark II"), QStringLiteral("EOS R7"),
          QStringLiteral("EOS R8"), QStringLiteral("EOS R10"), QStringLiteral("EOS R50"),
          QStringLiteral("EOS R50 V"), QStringLiteral("EOS 5D Mark IV"),
          QStringLiteral("EOS 6D Mark II"), QStringLiteral("EOS 90D"),
          QStringLiteral("EOS M50 Mark II"), QStringLiteral("EOS-1D X Mark III"),
          QStringLiteral("EOS 5DS R"), QStringLiteral("EOS 7D Mark II")}},
        {QStringLiteral("Nikon"),
         {QStringLiteral("Z9"), QStringLiteral("Z8"), QStringLiteral("Z7 II"),
          QStringLiteral("Z6 III"), QStringLiteral("Z6 II"), QStringLiteral("Z5 II"),
          QStringLiteral("Z5"), QStringLiteral("Zf"), QStringLiteral("Z fc"),
          QStringLiteral("Z50 II"), QStringLiteral("Z30"), QStringLiteral("D850"),
          QStringLiteral("D780"), QStringLiteral("D750"), QStringLiteral("D500"),
          QStringLiteral("D7500"), QStringLiteral("D5600")}},
        {QStringLiteral("Olympus"),
         {QStringLiteral("OM-1 Mark II"), QStringLiteral("OM-1"), QStringLiteral("E-M1 Mark III"),
          QStringLiteral("E-M5 Mark III"), QStringLiteral("E-M10 Mark IV"),
          QStringLiteral("PEN E-P7"), QStringLiteral("OM-5 Mark II"), QStringLiteral("OM-5"),
          QStringLiteral("E-M1X")}},
        {QStringLiteral("Panasonic"),
         {QStringLiteral("GH7"), QStringLiteral("GH6"), QStringLiteral("GH5S"),
          QStringLiteral("G9"), QStringLiteral("GX9"), QStringLiteral("G100"),
          QStringLiteral("G100D"), QStringLiteral("G97"), QStringLiteral("S9"),
          QStringLiteral("S5"), QStringLiteral("S5D"), QStringLiteral("S1R"), QStringLiteral("S1H"),
          QStringLiteral("DC-S5 II"), QStringLiteral("DC-G9 II")}},
        {QStringLiteral("Leica"), {QStringLiteral("M8")}},
        {QStringLiteral("Pentax"),
         {QStringLiteral("K-3 Mark III"), QStringLiteral("K-3 Mark III Monochrome"),
          QStringLiteral("KP"), QStringLiteral("K-70"), QStringLiteral("K-1 Mark II"),
          QStringLiteral("645Z")}},
    };
    return table;
}

const QList<CameraDatabase::NamePair>& CameraDatabase::exifModelMap()
{
    // Pairs of display name and EXIF Model. The order of the pairs does not matter for lookups,
    // since getExifModel copies them into a hash; if a display name appeared twice, QHash::insert
    // would keep the later value. Pairs whose two sides are equal give the same answer as having
    // no pair, because the lookup falls back to the display name. Keys are matched
    // case-sensitively, so each must be spelled exactly as in brandModels.
    static const QList<NamePair> table{
        {QStringLiteral("α7R V"), QStringLiteral("ILCE-7RM5")},
        {QStringLiteral("α7 IV"), QStringLiteral("ILCE-7M4")},
        {QStringLiteral("α7R IV"), QStringLiteral("ILCE-7RM4")},
        {QStringLiteral("α7S III"), QStringLiteral("ILCE-7SM3")},
        {QStringLiteral("α7C"), QStringLiteral("ILCE-7C")},
        {QStringLiteral("α6700"), QStringLiteral("ILCE-6700")},
        {QStringLiteral("α6600"), QStringLiteral("ILCE-6600")},
        {QStringLiteral("α6400"), QStringLiteral("ILCE-6400")},
        {QStringLiteral("α1"), QStringLiteral("ILCE-1")},
        {QStringLiteral("α9 II"), QStringLiteral("ILCE-9M2")},
        {QStringLiteral("FX3"), QStringLiteral("ILME-FX3")},
        {QStringLiteral("FX30"), QStringLiteral("ILME-FX30")},
        {QStringLiteral("α7R III"), QStringLiteral("ILCE-7RM3")},
        {QStringLiteral("RX1R III"), QStringLiteral("DSC-RX1RM3")},
        {QStringLiteral("EOS R1"), QStringLiteral("Canon EOS R1")},
        {QStringLiteral("EOS R5"), QStringLiteral("Canon EOS R5")},
        {QStringLiteral("EOS R5 Mark II"), QStringLiteral("Canon EOS R5 Mark II")},
        {QStringLiteral("EOS R6"), QStringLiteral("Canon EOS R6")},
        {QStringLiteral("EOS R6 Mark II"), QStringLiteral("Canon EOS R6 Mark II")},
        {QStringLiteral("EOS R7"), QStringLiteral("Canon EOS R7")},
        {QStringLiteral("EOS R8"), QStringLiteral("Canon EOS R8")},
        {QStringLiteral("EOS R10"), QStringLiteral("Canon EOS R10")},
        {QStringLiteral("EOS R50"), QStringLiteral("Canon EOS R50")},
        {QStringLiteral("EOS R50 V"), QStringLiteral("Canon EOS R50 V")},
        {QStringLiteral("EOS 5D Mark IV"), QStringLiteral("Canon EOS 5D Mark IV")},
        {QStringLiteral("EOS 6D Mark II"), QStringLiteral("Canon EOS 6D Mark II")},
        {QStringLiteral("EOS 90D"), QStringLiteral("Canon EOS 90D")},
        {QStringLiteral("EOS M50 Mark II"), QStringLiteral("Canon EOS M50 Mark II")},
        {QStringLiteral("Z9"), QStringLiteral("NIKON Z 9")},
        {QStringLiteral("Z8"), QStringLiteral("NIKON Z 8")},
        {QStringLiteral("Z7 II"), QStringLiteral("NIKON Z 7_2")},
        {QStringLiteral("Z6 III"), QStringLiteral("NIKON Z 6_3")},
        {QStringLiteral("Z6 II"), QStringLiteral("NIKON Z 6_2")},
        {QStringLiteral("Z5 II"), QStringLiteral("NIKON Z 5_2")},
        {QStringLiteral("Z5"), QStringLiteral("NIKON Z 5")},
        {QStringLiteral("Zf"), QStringLiteral("NIKON Z f")},
        {QStringLiteral("Z fc"), QStringLiteral("NIKON Z fc")},
        {QStringLiteral("Z50 II"), QStringLiteral("NIKON Z 50_2")},
        {QStringLiteral("Z30"), QStringLiteral("NIKON Z 30")},
        {QStringLiteral("D850"), QStringLiteral("NIKON D850")},
        {QStringLiteral("D780"), QStringLiteral("NIKON D780")},
        {QStringLiteral("D750"), QStringLiteral("NIKON D750")},
        {QStringLiteral("D500"), QStringLiteral("NIKON D500")},
        {QStringLiteral("D7500"), QStringLiteral("NIKON D7500")},
        {QStringLiteral("D5600"), QStringLiteral("NIKON D5600")},
        {QStringLiteral("X-T5"), QStringLiteral("X-T5")},
        {QStringLiteral("X-T50"), QStringLiteral("X-T50")},
        {QStringLiteral("X-H2S"), QStringLiteral("X-H2S")},
        {QStringLiteral("X-H2"), QStringLiteral("X-H2")},
        {QStringLiteral("X-T4"), QStringLiteral("X-T4")},
        {QStringLiteral("X-S10"), QStringLiteral("X-S10")},
        {QStringLiteral("X-T30 II"), QStringLiteral("X-T30 II")},
        {QStringLiteral("GFX100S II"), QStringLiteral("GFX100S II")},
        {QStringLiteral("GFX100S"), QStringLiteral("GFX100S")},
        {QStringLiteral("GFX50S II"), QStringLiteral("GFX50S II")},
        {QStringLiteral("X-Pro3"), QStringLiteral("X-Pro3")},
        {QStringLiteral("X100VI"), QStringLiteral("X100VI")},
        {QStringLiteral("X100V"), QStringLiteral("X100V")},
        {QStringLiteral("X-M5"), QStringLiteral("X-M5")},
        {QStringLiteral("X-E4"), QStringLiteral("X-E4")},
        {QStringLiteral("OM-1 Mark II"), QStringLiteral("OM-1MarkII")},
        {QStringLiteral("OM-1"), QStringLiteral("OM-1")},
        {QStringLiteral("E-M1 Mark III"), QStringLiteral("E-M1MarkIII")},
        {QStringLiteral("E-M5 Mark III"), QStringLiteral("E-M5MarkIII")},
        {QStringLiteral("E-M10 Mark IV"), QStringLiteral("E-M10MarkIV")},
        {QStringLiteral("PEN E-P7"), QStringLiteral("E-P7")},
        {QStringLiteral("OM-5 Mark II"), QStringLiteral("OM-5MarkII")},
        {QStringLiteral("OM-5"), QStringLiteral("OM-5")},
        {QStringLiteral("E-M1X"), QStringLiteral("E-M1X")},
        {QStringLiteral("GH7"), QStringLiteral("DC-GH7")},
        {QStringLiteral("GH6"), QStringLiteral("DC-GH6")},
        {QStringLiteral("GH5S"), QStringLiteral("DC-GH5S")},
        {QStringLiteral("G9"), QStringLiteral("DC-G9")},
        {QStringLiteral("GX9"), QStringLiteral("DC-GX9")},
        {QStringLiteral("G100"), QStringLiteral("DC-G100")},
        {QStringLiteral("G100D"), QStringLiteral("DC-G100D")},
        {QStringLiteral("G97"), QStringLiteral("DC-G97")},
        {QStringLiteral("S9"), QStringLiteral("DC-S9")},
        {QStringLiteral("S5"), QStringLiteral("DC-S5")},
        {QStringLiteral("S1R"), QStringLiteral("DC-S1R")},
        {QStringLiteral("S1H"), QStringLiteral("DC-S1H")},
        {QStringLiteral("DC-S5 II"), QStringLiteral("DC-S5M2")},
        {QStringLiteral("DC-G9 II"), QStringLiteral("DC-G9M2")},
        {QStringLiteral("S5D"), QStringLiteral("DC-S5D")},
        {QStringLiteral("M8"), QStringLiteral("LEICA M8")},
        {QStringLiteral("K-3 Mark III"), QStringLiteral("PENTAX K-3 Mark III")},
        {QStringLiteral("K-3 Mark III Monochrome"),
         QStringLiteral("PENTAX K-3 Mark III Monochrome")},
        {QStringLiteral("KP"), QStringLiteral("PENTAX KP")},
        {QStringLiteral("K-70"), QStringLiteral("PENTAX K-70")},
        {QStringLiteral("K-1 Mark II"), QStringLiteral("PENTAX K-1 Mark II")},
        {QStringLiteral("645Z"), QStringLiteral("PENTAX 645Z")},
        {QStringLiteral("BF"), QStringLiteral("BF")},
        {QStringLiteral("fp"), QStringLiteral("fp")},
        {QStringLiteral("fp L"), QStringLiteral("fp L")},
        {QStringLiteral("GR III"), QStringLiteral("GR III")},
        {QStringLiteral("GR IIIx"), QStringLiteral("GR IIIx")},
        {QStringLiteral("GR III HDF"), QStringLiteral("GR III HDF")},
        {QStringLiteral("GR IIIx HDF"), QStringLiteral("GR IIIx HDF")},
        {QStringLiteral("GR IV"), QStringLiteral("GR IV")},
    };
    return table;
}

const QList<CameraDatabase::NamePair>& CameraDatabase::brandMakes()
{
    // Ten brand-to-Make pairs whose left sides use the same spelling as the brand strings in
    // brandModels. No function in this file reads this table; it is only handed out by reference.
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
    // Ten brand and display-model pairs, each spelled as in brandModels. Only the first pair is
    // read here, by getPopularModels, so reordering the table changes what that function returns.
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
    // A new list is built on every call by copying the brand field of each entry in table order;
    // nothing is cached.
    QStringList brands;
    for (const BrandEntry& entry : brandModels())
        brands << entry.brand;
    return brands;
}

QStringList CameraDatabase::modelsOf(const QString& brand)
{
    // Linear scan with an exact, case-sensitive comparison, so a brand written in different case
    // is not found. The first entry with the brand wins, and an unknown brand falls through to an
    // empty list rather than an error.
    for (const BrandEntry& entry : brandModels()) {
        if (entry.brand == brand)
            return entry.models;
    }
    return {};
}

QList<CameraDatabase::BrandEntry> CameraDatabase::filterBrands(const QString& query)
{
    // An empty query returns the whole table unchanged. A query of only spaces is not empty, so it
    // goes through matching and keeps just the names that contain those spaces.
    if (query.isEmpty())
        return brandModels();
    // Lower-cased once here, and each name is lower-cased for each test, so the match ignores
    // case. contains() looks for a substring anywhere: the needle "ii" keeps every model whose
    // name has two consecutive i's, including names ending in "iii".
    const QString needle = query.toLower();
    QList<BrandEntry> filtered;
    for (const BrandEntry& entry : brandModels()) {
        // When the brand itself matches, every one of its models is kept, so a query matching a
        // brand's name returns that brand's full list in table order.
        const bool brandMatches = entry.brand.toLower().contains(needle);
        QStringList models;
        for (const QString& model : entry.models) {
            if (brandMatches || model.toLower().contains(needle))
                models << model;
        }
        // A brand with no kept model is dropped, so the result can hold anywhere from zero to all
        // ten brands; surviving entries keep their models in table order.
        if (!models.isEmpty())
            filtered.append({entry.brand, models});
    }
    return filtered;
}

QString CameraDatabase::getExifModel(const QString& displayName)
{
    // Built once, on the first call, by an immediately invoked lambda. Later calls only read the
    // hash, so each lookup is one hash probe instead of a scan of the pair list.
    static const QHash<QString, QString> byDisplayName = [] {
        QHash<QString, QString> index;
        for (const auto& [display, exifModel] : exifModelMap())
            index.insert(display, exifModel);
        return index;
    }();
    // value() with a default returns the display name itself when there is no pair. An unknown,
    // misspelled or differently cased name therefore passes through unchanged, and an empty name
    // gives an empty result.
    return byDisplayName.value(displayName, displayName);
}

QList<CameraModel> CameraDatabase::getPopularModels()
{
    // first() needs a non-empty list, and the constant table has ten entries. The result holds
    // exactly one model whatever the table's length. Its EXIF Model comes from getExifModel on the
    // entry's display name, so a popular entry without a pair would carry its display name there.
    // The final false is passed to CameraModel as given.
    const PopularEntry& first = popularModels().first();
    return {CameraModel{first.brand, first.model, getExifModel(first.model), false}};
}

} // namespace velto

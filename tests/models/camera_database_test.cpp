#include "models/camera_database.h"
#include "support/printers.h"

#include <gtest/gtest.h>
#include <QSet>

namespace velto {
namespace {

QStringList allDisplayModels()
{
    QStringList models;
    for (const auto& entry : CameraDatabase::brandModels())
        models << entry.models;
    return models;
}

TEST(CameraDatabase, TablesHaveTheirSizesAndOrder)
{
    EXPECT_EQ(CameraDatabase::brands(),
              QStringList({"Ricoh", "Fujifilm", "Sigma", "Sony", "Canon", "Nikon", "Olympus",
                           "Panasonic", "Leica", "Pentax"}));
    QList<qsizetype> counts;
    for (const auto& entry : CameraDatabase::brandModels())
        counts << entry.models.size();
    EXPECT_EQ(counts, QList<qsizetype>({5, 15, 3, 14, 17, 17, 9, 15, 1, 6}));
    EXPECT_EQ(allDisplayModels().size(), 102);
    EXPECT_EQ(CameraDatabase::exifModelMap().size(), 99);
    EXPECT_EQ(CameraDatabase::brandMakes().size(), 10);
    EXPECT_EQ(CameraDatabase::popularModels().size(), 10);

    // Spot checks at the edges of each table.
    EXPECT_EQ(CameraDatabase::modelsOf("Ricoh").first(), "GR III");
    EXPECT_EQ(CameraDatabase::modelsOf("Pentax").last(), "645Z");
    EXPECT_EQ(CameraDatabase::modelsOf("Canon").last(), "EOS 7D Mark II");
    EXPECT_EQ(CameraDatabase::modelsOf("Nobody"), QStringList());
    EXPECT_EQ(CameraDatabase::exifModelMap().first(),
              CameraDatabase::NamePair("α7R V", "ILCE-7RM5"));
    EXPECT_EQ(CameraDatabase::exifModelMap().at(7), CameraDatabase::NamePair("α6400", "ILCE-6400"));
    EXPECT_EQ(CameraDatabase::exifModelMap().last(), CameraDatabase::NamePair("GR IV", "GR IV"));
    EXPECT_EQ(CameraDatabase::brandMakes().first(), CameraDatabase::NamePair("Sony", "SONY"));
    EXPECT_EQ(CameraDatabase::brandMakes().at(7),
              CameraDatabase::NamePair("Pentax", "RICOH IMAGING COMPANY, LTD."));
    EXPECT_EQ(CameraDatabase::brandMakes().last(), CameraDatabase::NamePair("Ricoh", "RICOH"));
    EXPECT_EQ(CameraDatabase::popularModels().last().model, "GH7");
}

TEST(CameraDatabase, InvariantsOthersRelyOnHold)
{
    // A display name identifies its brand.
    const QStringList models = allDisplayModels();
    EXPECT_EQ(QSet<QString>(models.begin(), models.end()).size(), models.size());

    // The reverse lookup from an EXIF Model is unambiguous, ignoring case.
    QSet<QString> exifModels;
    QSet<QString> mapped;
    for (const auto& [display, exifModel] : CameraDatabase::exifModelMap()) {
        EXPECT_FALSE(exifModels.contains(exifModel.toLower())) << exifModel.toStdString();
        exifModels.insert(exifModel.toLower());
        EXPECT_TRUE(models.contains(display)) << display.toStdString();
        mapped.insert(display);
    }

    // Favourite entries split at the first space.
    for (const QString& brand : CameraDatabase::brands())
        EXPECT_FALSE(brand.contains(u' ')) << brand.toStdString();

    QStringList unmapped;
    for (const QString& model : models) {
        if (!mapped.contains(model))
            unmapped << model;
    }
    EXPECT_EQ(unmapped, QStringList({"EOS-1D X Mark III", "EOS 5DS R", "EOS 7D Mark II"}));
    for (const QString& model : unmapped)
        EXPECT_TRUE(CameraDatabase::modelsOf("Canon").contains(model));

    // Makes and popular entries name catalogue brands and models.
    QStringList makeBrands;
    for (const auto& [brand, make] : CameraDatabase::brandMakes())
        makeBrands << brand;
    makeBrands.sort();
    QStringList brands = CameraDatabase::brands();
    brands.sort();
    EXPECT_EQ(makeBrands, brands);
    for (const auto& popular : CameraDatabase::popularModels())
        EXPECT_TRUE(CameraDatabase::modelsOf(popular.brand).contains(popular.model))
            << popular.model.toStdString();
}

TEST(CameraDatabase, SonyNamesUseTheGreekAlpha)
{
    int alphaNames = 0;
    for (const QString& model : CameraDatabase::modelsOf("Sony")) {
        if (model.startsWith(QChar(0x03B1)))
            ++alphaNames;
        EXPECT_FALSE(model.startsWith(u'a')) << model.toStdString();
    }
    EXPECT_EQ(alphaNames, 11);
    EXPECT_EQ(CameraDatabase::popularModels().first().model, QString(QChar(0x03B1)) + "7R V");
}

TEST(CameraDatabase, GetExifModelIsAnExactLookupWithTheNameAsFallback)
{
    struct Case {
        const char* display;
        const char* exifModel;
    } const cases[] = {
        {"Z6 III", "NIKON Z 6_3"},
        {"PEN E-P7", "E-P7"},
        {"DC-S5 II", "DC-S5M2"},
        {"α7R V", "ILCE-7RM5"},
        {"OM-1 Mark II", "OM-1MarkII"},
        {"X-T5", "X-T5"},
        {"EOS 5DS R", "EOS 5DS R"},
        {"EOS-1D X Mark III", "EOS-1D X Mark III"},
        {"EOS 7D Mark II", "EOS 7D Mark II"},
        {"z6 iii", "z6 iii"},
        {"a7R V", "a7R V"},
        {" Z6 III", " Z6 III"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display);
        EXPECT_EQ(CameraDatabase::getExifModel(QString::fromUtf8(c.display)),
                  QString::fromUtf8(c.exifModel));
    }
}

TEST(CameraDatabase, SearchMatchesBrandOrModelWithoutCase)
{
    const auto flatten = [](const QList<CameraDatabase::BrandEntry>& brands) {
        QStringList entries;
        for (const auto& entry : brands) {
            for (const QString& model : entry.models)
                entries << entry.brand + ' ' + model;
        }
        return entries;
    };
    EXPECT_EQ(flatten(CameraDatabase::filterBrands("z6")),
              QStringList({"Nikon Z6 III", "Nikon Z6 II"}));
    EXPECT_EQ(flatten(CameraDatabase::filterBrands("LEICA")), QStringList({"Leica M8"}));
    EXPECT_EQ(CameraDatabase::filterBrands("sig").size(), 1);
    EXPECT_EQ(CameraDatabase::filterBrands("sig").first().models.size(), 3) << "brand match";
    EXPECT_EQ(flatten(CameraDatabase::filterBrands("Α7R V")), QStringList({"Sony α7R V"}))
        << "Unicode lower-casing";
    EXPECT_TRUE(CameraDatabase::filterBrands(" z6").isEmpty()) << "not trimmed";
    EXPECT_EQ(flatten(CameraDatabase::filterBrands("")).size(), 102);
}

TEST(CameraDatabase, PopularModelsGiveTheFirstEntryOnly)
{
    const QList<CameraModel> first = CameraDatabase::getPopularModels();
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first.first().brand, "Sony");
    EXPECT_EQ(first.first().displayName, "α7R V");
    EXPECT_EQ(first.first().exifModel, "ILCE-7RM5");
    EXPECT_FALSE(first.first().isFavorite);
    EXPECT_EQ(CameraDatabase::getPopularModels(), first);
}

TEST(CameraModel, IdentityIgnoresTheFavouriteFlag)
{
    const CameraModel plain{"Nikon", "Z8", "NIKON Z 8", false};
    const CameraModel favourite{"Nikon", "Z8", "NIKON Z 8", true};
    const CameraModel other{"Nikon", "Z9", "NIKON Z 9", false};
    EXPECT_EQ(plain, favourite);
    EXPECT_EQ(qHash(plain), qHash(favourite));
    EXPECT_NE(plain, other);
    EXPECT_EQ(QSet<CameraModel>({plain, favourite, other}).size(), 2);

    EXPECT_EQ(favourite.toString(),
              "CameraModel(brand: Nikon, displayName: Z8, exifModel: NIKON Z 8, isFavorite: true)");
    EXPECT_EQ(favourite.toJson().toJson(),
              R"({"brand":"Nikon","displayName":"Z8","exifModel":"NIKON Z 8","isFavorite":true})");
}

} // namespace
} // namespace velto

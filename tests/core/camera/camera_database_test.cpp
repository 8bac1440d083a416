#include "camera/camera_database.h"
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
    EXPECT_EQ(CameraDatabase::cameras().size(), 102);
    EXPECT_EQ(CameraDatabase::brandMakes().size(), 10);
    EXPECT_EQ(CameraDatabase::popularModels().size(), 10);

    // Spot checks at the edges of each table.
    EXPECT_EQ(CameraDatabase::modelsOf("Ricoh").first(), "GR III");
    EXPECT_EQ(CameraDatabase::modelsOf("Pentax").last(), "645Z");
    EXPECT_EQ(CameraDatabase::modelsOf("Canon").last(), "EOS 7D Mark II");
    EXPECT_EQ(CameraDatabase::modelsOf("Nobody"), QStringList());
    EXPECT_EQ(CameraDatabase::cameras().first().displayName, "GR III");
    EXPECT_EQ(CameraDatabase::cameras().last().displayName, "645Z");
    EXPECT_EQ(CameraDatabase::brandMakes().first(), CameraDatabase::NamePair("Sony", "SONY"));
    EXPECT_EQ(CameraDatabase::brandMakes().at(7),
              CameraDatabase::NamePair("Pentax", "RICOH IMAGING COMPANY, LTD."));
    EXPECT_EQ(CameraDatabase::brandMakes().last(), CameraDatabase::NamePair("Ricoh", "RICOH"));
    EXPECT_EQ(CameraDatabase::popularModels().last().model, "GH7");
}

TEST(CameraDatabase, InvariantsOthersRelyOnHold)
{
    // A display name identifies its brand, and each brand's cameras stand together.
    const QStringList models = allDisplayModels();
    EXPECT_EQ(QSet<QString>(models.begin(), models.end()).size(), models.size());
    const QStringList brands = CameraDatabase::brands();
    EXPECT_EQ(QSet<QString>(brands.begin(), brands.end()).size(), brands.size());

    // A Model read from a file names at most one camera, ignoring case, also by the names
    // an earlier release wrote.
    QSet<QString> recorded;
    for (const CameraDatabase::Camera& camera : CameraDatabase::cameras()) {
        SCOPED_TRACE(camera.displayName.toStdString());
        EXPECT_EQ(CameraDatabase::find(camera.displayName), &camera);
        EXPECT_FALSE(camera.identity.make.isEmpty());
        EXPECT_FALSE(camera.identity.uniqueCameraModel.isEmpty());
        for (const QString& name : {camera.identity.model, camera.earlierModel}) {
            if (name.isEmpty())
                continue;
            EXPECT_FALSE(recorded.contains(name.toLower())) << name.toStdString();
            recorded.insert(name.toLower());
        }
        EXPECT_NE(camera.earlierModel, camera.identity.model);
    }

    // Favourite entries split at the first space.
    for (const QString& brand : brands)
        EXPECT_FALSE(brand.contains(u' ')) << brand.toStdString();

    // Makes and popular entries name catalogue brands and models.
    QStringList makeBrands;
    for (const auto& [brand, make] : CameraDatabase::brandMakes())
        makeBrands << brand;
    makeBrands.sort();
    QStringList sortedBrands = brands;
    sortedBrands.sort();
    EXPECT_EQ(makeBrands, sortedBrands);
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
        {"Z6 III", "NIKON Z6_3"},
        {"Z7 II", "NIKON Z 7_2"},
        {"PEN E-P7", "E-P7"},
        {"DC-S5 II", "DC-S5M2"},
        {"α7R V", "ILCE-7RM5"},
        {"OM-1 Mark II", "OM-1MarkII"},
        {"EOS R5 Mark II", "Canon EOS R5m2"},
        {"EOS 5DS R", "Canon EOS 5DS R"},
        {"X-T5", "X-T5"},
        {"fp", "SIGMA fp"},
        {"EOS 80D", "EOS 80D"},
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

TEST(CameraDatabase, OutsideTheCatalogueTheIdentityFollowsTheBrandRule)
{
    struct Case {
        const char* brand;
        const char* model;
        CameraIdentity identity;
    } const cases[] = {
        {"Nikon", "Z6 III", {"NIKON CORPORATION", "NIKON Z6_3", "Nikon Z 6_3"}},
        {"nikon", "Z6 III", {"NIKON CORPORATION", "NIKON Z6_3", "Nikon Z 6_3"}},
        {"Panasonic", "G97", {"Panasonic", "DC-G97", "Panasonic DC-G99"}},
        // A model the brand does not list.
        {"Canon", "EOS 80D", {"Canon", "EOS 80D", "Canon EOS 80D"}},
        {"Canon", "α7R V", {"Canon", "ILCE-7RM5", "Canon ILCE-7RM5"}},
        {"Olympus", "OM-3", {"OLYMPUS CORPORATION", "OM-3", "OLYMPUS CORPORATION OM-3"}},
        {"Hasselblad", "X2D 100C", {"HASSELBLAD", "X2D 100C", "HASSELBLAD X2D 100C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.brand) + " " + c.model);
        EXPECT_EQ(
            CameraDatabase::identityFor(QString::fromUtf8(c.brand), QString::fromUtf8(c.model)),
            c.identity);
    }
}

TEST(CameraDatabase, BrandMakeIgnoresCaseElseUpperCase)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Sony", "SONY"},
        {"sony", "SONY"},
        {"NIKON", "NIKON CORPORATION"},
        {"Pentax", "RICOH IMAGING COMPANY, LTD."},
        {"Ricoh", "RICOH"},
        {"Hasselblad", "HASSELBLAD"},
        {"", ""},
    };
    for (const auto& [brand, make] : cases)
        EXPECT_EQ(CameraDatabase::brandMake(brand), make) << brand;
}

TEST(CameraDatabase, RealAndEarlierNamesFindTheirCamera)
{
    const std::pair<const char*, const char*> models[] = {
        {"NIKON Z6_3", "Z6 III"},
        {"NIKON Z 6_3", "Z6 III"},
        {"nikon z6_3", "Z6 III"},
        {"Canon EOS R5m2", "EOS R5 Mark II"},
        {"Canon EOS R5 Mark II", "EOS R5 Mark II"},
        {"Canon EOS 5DS R", "EOS 5DS R"},
        {"RICOH GR III", "GR III"},
        {"GR III", "GR III"},
        {"SIGMA fp", "fp"},
        {"M8 Digital Camera", "M8"},
        {"LEICA M8", "M8"},
        {"DC-G97", "G97"},
        {"DC-G99", nullptr},
        {" NIKON Z6_3", nullptr},
        {"", nullptr},
    };
    for (const auto& [exifModel, display] : models) {
        SCOPED_TRACE(exifModel);
        EXPECT_EQ(CameraDatabase::findDisplayByExifModel(QString(exifModel)),
                  display ? std::optional<QString>(QString::fromUtf8(display)) : std::nullopt);
    }

    const std::pair<const char*, const char*> makes[] = {
        {"OM Digital Solutions", "Olympus"},
        {"OM DIGITAL SOLUTIONS", "Olympus"},
        {"OLYMPUS CORPORATION", "Olympus"},
        {"Leica Camera AG", "Leica"},
        {"LEICA", "Leica"},
        {"RICOH", "Ricoh"},
        // Pentax and the GR bodies share it; the brand table's order gives Pentax.
        {"RICOH IMAGING COMPANY, LTD.", "Pentax"},
        {"NIKON CORPORATION", "Nikon"},
        {"Hasselblad", nullptr},
        {"", nullptr},
    };
    for (const auto& [make, brand] : makes) {
        SCOPED_TRACE(make);
        EXPECT_EQ(CameraDatabase::findBrandByMake(QString(make)),
                  brand ? std::optional<QString>(brand) : std::nullopt);
    }
}

TEST(CameraDatabase, PopularModelsGiveTheFirstEntryOnly)
{
    const QList<CameraModel> first = CameraDatabase::getPopularModels();
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first.first().brand, "Sony");
    EXPECT_EQ(first.first().displayName, "α7R V");
    EXPECT_EQ(first.first().exifModel, "ILCE-7RM5");
    EXPECT_EQ(CameraDatabase::getPopularModels(), first);
}

} // namespace
} // namespace velto

#include "settings/settings_keys.h"
#include "support/dng_writer.h"
#include "support/exiftool_fixture.h"
#include "support/fake_main_screen_view.h"
#include "support/printers.h"
#include "support/wait_for.h"
#include "workflow/camera_selection_session.h"
#include "workflow/main_screen_state.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QSignalSpy>

namespace velto {
namespace {

using Brands = QList<std::pair<QString, QStringList>>;

Brands flatten(const QList<CameraDatabase::BrandEntry>& table)
{
    Brands brands;
    for (const auto& entry : table)
        brands.append({entry.brand, entry.models});
    return brands;
}

class CameraSelectionTest : public testing::ExifToolFixture {
protected:
    void SetUp() override
    {
        ExifToolFixture::SetUp();
        m_platform.preferences->values.insert(settings::kExifToolPath, QString(kSystemExifTool));
        m_services = std::make_unique<CoreServices>(*m_platform.preferences, ExifToolLocations{},
                                                    path("Applications"));
        m_state = std::make_unique<MainScreenState>(m_platform.platform, *m_services, &m_view);
        m_state->initializeSearchData();
    }

    // Picks DNGs that carry the given Make and Model, and waits for their EXIF reads.
    void pickCameras(const QList<std::pair<QString, QString>>& cameras)
    {
        QStringList paths;
        for (const auto& [make, model] : cameras) {
            paths << path(QString("IMG_%1.dng").arg(paths.size()));
            ASSERT_TRUE(testing::writeTestDng(paths.last(), {.make = make, .model = model}));
        }
        m_platform.fileDialog->nextFiles = paths;
        QSignalSpy finished(m_state.get(), &MainScreenState::readsFinished);
        testing::waitForTask(m_state->selectFiles());
        ASSERT_TRUE(!m_state->isLoading() || finished.wait(60000));
    }

    CameraSelectionSession open(std::optional<int> fileIndex = std::nullopt)
    {
        return CameraSelectionSession(*m_state, fileIndex);
    }

    testing::FakePlatform m_platform;
    testing::FakeMainScreenView m_view;
    std::unique_ptr<CoreServices> m_services;
    std::unique_ptr<MainScreenState> m_state;
};

TEST_F(CameraSelectionTest, OpeningPreselectsFromExifOwnCameraGlobalFavouritesAndPopular)
{
    pickCameras({{"SONY", "ILCE-7M4"},
                 {"NIKON CORPORATION", "NIKON Z 6_3"},
                 {"RICOH IMAGING COMPANY, LTD.", "GR III"},
                 {"RICOH IMAGING COMPANY, LTD.", "PENTAX K-1 Mark II"},
                 {"Canon", "Canon EOS 80D"},
                 {"SONY", "ILCE-7M4"},
                 {"Hasselblad", "X2D 100C"},
                 {"NIKON CORPORATION", "NIKON Z6_3"},
                 {"Canon", "Canon EOS R5m2"},
                 {"OM Digital Solutions", "OM-3"}});
    m_state->setFileCamera(path("IMG_5.dng"), "Fujifilm", "X-T5");

    struct Case {
        const char* name;
        std::optional<int> file;
        const char* global; // "brand|model"
        QStringList favourites;
        const char* brand;
        const char* model;
    } const cases[] = {
        {"sonyByExifModel", 0, "|", {}, "Sony", "α7 IV"},
        {"nikonAsAnEarlierReleaseWroteIt", 1, "|", {}, "Nikon", "Z6 III"},
        {"nikonAsTheCameraWritesIt", 7, "|", {}, "Nikon", "Z6 III"},
        {"canonMarkTwoAbbreviated", 8, "|", {}, "Canon", "EOS R5 Mark II"},
        {"omSystemMakeFindsOlympus", 9, "|", {}, "Olympus", "α7R V"},
        {"ricohModelBeatsPentaxMake", 2, "|", {}, "Ricoh", "GR III"},
        {"pentaxByModel", 3, "|", {}, "Pentax", "K-1 Mark II"},
        {"unmappedCanonTakesTheBrandByMake", 4, "|", {}, "Canon", "α7R V"},
        {"unmappedCanonWithAGlobalModelOfAnotherBrand", 4, "Nikon|Z8", {}, "Canon", "Z8"},
        {"ownCameraBeatsExif", 5, "|", {}, "Fujifilm", "X-T5"},
        {"unknownMakeFallsToGlobal", 6, "Leica|M8", {}, "Leica", "M8"},
        {"allFilesNothingChosen", std::nullopt, "|", {}, "Sony", "α7R V"},
        {"indexOutsideTheList", 99, "|", {}, "Sony", "α7R V"},
        {"firstFavourite",
         std::nullopt,
         "|",
         {"Canon EOS R5 Mark II", "Leica M8"},
         "Canon",
         "EOS R5 Mark II"},
        {"favouriteNotInTheCatalogue",
         std::nullopt,
         "|",
         {"Canon EOS 1", "Leica M8"},
         "Sony",
         "α7R V"},
        {"globalBrandWithFavouriteModel", std::nullopt, "Nikon|", {"Leica M8"}, "Nikon", "M8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList global = QString(c.global).split('|');
        m_state->setGlobalCamera(global.at(0), global.at(1));
        m_platform.preferences->values.insert(settings::kFavoriteModels, c.favourites);
        m_state->initState();
        const CameraSelectionSession session = open(c.file);
        EXPECT_EQ(session.selectedBrand(), c.brand);
        EXPECT_EQ(session.selectedModel(), c.model);
        EXPECT_TRUE(session.canConfirm());
    }
    EXPECT_EQ(open().title(), "Select camera brand and model");
    EXPECT_EQ(open(1).title(), "Select camera model for file\nFile: IMG_1.dng");
}

TEST_F(CameraSelectionTest, SearchFiltersTheBrandTableAndKeepsTheSelectionValid)
{
    const Brands x{
        {"Ricoh", {"GR IIIx", "GR IIIx HDF"}},
        {"Fujifilm", CameraDatabase::modelsOf("Fujifilm")},
        {"Sony", {"FX3", "FX30", "RX1R III"}},
        {"Canon", {"EOS-1D X Mark III"}},
        {"Olympus", {"E-M1X"}},
        {"Panasonic", {"GX9"}},
        {"Pentax", CameraDatabase::modelsOf("Pentax")},
    };
    const Brands alpha{{"Sony", {"α7R V", "α7 IV", "α7R IV", "α7S III", "α7C", "α7R III"}}};
    struct Case {
        const char* name;
        const char* before; // selection before typing, "brand|model"
        const char* query;
        Brands table;
        const char* brand;
        const char* model;
    } const cases[] = {
        {"z6SelectsNikon", "Sony|α7R V", "z6", {{"Nikon", {"Z6 III", "Z6 II"}}}, "Nikon", ""},
        {"z6KeepsAMatchingModel",
         "Nikon|Z6 II",
         "z6",
         {{"Nikon", {"Z6 III", "Z6 II"}}},
         "Nikon",
         "Z6 II"},
        {"z6DropsAnotherModel", "Nikon|Z8", "z6", {{"Nikon", {"Z6 III", "Z6 II"}}}, "Nikon", ""},
        {"brandNameKeepsAllItsModels",
         "Sony|α1",
         "sony",
         {{"Sony", CameraDatabase::modelsOf("Sony")}},
         "Sony",
         "α1"},
        {"xInCatalogueOrder", "Sony|α1", "x", x, "Sony", ""},
        {"latinA7FindsNothing", "Sony|α1", "a7", {}, "", ""},
        {"greekAlphaFindsSixSonyModels", "Sony|α1", "α7", alpha, "Sony", ""},
        {"upperCaseGreek", "Sony|α7C", "Α7", alpha, "Sony", "α7C"},
        {"emptyTextShowsEverything", "Leica|M8", "", flatten(CameraDatabase::brandModels()),
         "Leica", "M8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList before = QString(c.before).split('|');
        m_state->setGlobalCamera(before.at(0), before.at(1));
        CameraSelectionSession session = open();
        session.searchChanged(c.query);
        EXPECT_EQ(flatten(session.brandTable()), c.table);
        EXPECT_EQ(session.selectedBrand(), c.brand);
        EXPECT_EQ(session.selectedModel(), c.model);
        EXPECT_EQ(session.canConfirm(), QString(c.model) != "");
    }
    EXPECT_EQ(m_state->searchQuery(), "");

    // The search outlives the opening; clearing it restores the catalogue.
    open().searchChanged("leica");
    CameraSelectionSession later = open();
    EXPECT_EQ(flatten(later.brandTable()), (Brands{{"Leica", {"M8"}}}));
    later.clearSearch();
    EXPECT_FALSE(m_state->isSearching());
    EXPECT_EQ(later.brandTable().size(), 10);
}

TEST_F(CameraSelectionTest, TheFavouritesPaneClearsTheSelectionUntilAFavouriteIsPicked)
{
    m_state->setGlobalCamera("Sony", "α1");
    CameraSelectionSession session = open();
    session.showFavorites();
    EXPECT_TRUE(m_state->showFavorites());
    EXPECT_FALSE(session.canConfirm());
    session.searchChanged("nikon");
    EXPECT_EQ(session.selectedBrand(), "") << "the search leaves the favourites pane alone";
    session.selectFavorite("Canon EOS R5 Mark II");
    EXPECT_EQ(session.selectedBrand(), "Canon");
    EXPECT_EQ(session.selectedModel(), "EOS R5 Mark II");
    EXPECT_TRUE(m_state->showFavorites());

    session.selectBrand("Pentax");
    EXPECT_FALSE(m_state->showFavorites());
    EXPECT_EQ(session.selectedModel(), "");
    session.selectModel("KP");
    EXPECT_TRUE(session.canConfirm());
    EXPECT_TRUE(open().selectedBrand() == "Sony") << "the pane outlives the opening, not the pick";
}

TEST_F(CameraSelectionTest, ConfirmingForOneFileChangesOnlyThatFile)
{
    pickCameras({{"SONY", "ILCE-7M4"}, {"SONY", "ILCE-1"}, {"Canon", "Canon EOS R5"}});
    m_state->setGlobalCamera("Leica", "M8");
    const QList<FileModel> before = m_state->files();

    m_state->showCameraSelectionDialog(1);
    ASSERT_TRUE(m_view.cameraDialog);
    CameraSelectionSession& session = *m_view.cameraDialog;
    EXPECT_EQ(session.selectedModel(), "α1");
    session.selectBrand("Nikon");
    session.selectModel("Z8");
    const QDateTime start = QDateTime::currentDateTime();
    session.confirm();

    const FileModel& chosen = m_state->files().at(1);
    EXPECT_TRUE(chosen.useCustomCamera());
    EXPECT_EQ(chosen.customBrand(), "Nikon");
    EXPECT_EQ(chosen.customModel(), "Z8");
    ASSERT_TRUE(chosen.cameraSetTime());
    EXPECT_GE(*chosen.cameraSetTime(), start.addSecs(-1));
    EXPECT_EQ(m_state->files().at(0), before.at(0));
    EXPECT_EQ(m_state->files().at(2), before.at(2));
    EXPECT_EQ(m_state->globalBrand(), "Leica");
    EXPECT_EQ(m_state->globalModel(), "M8");

    // For all files: the global camera changes, files keep their own.
    CameraSelectionSession all = open();
    all.selectBrand("Panasonic");
    all.selectModel("GH7");
    all.confirm();
    EXPECT_EQ(m_state->globalBrand(), "Panasonic");
    EXPECT_EQ(m_state->globalModel(), "GH7");
    EXPECT_EQ(m_state->files().at(1).customModel(), "Z8");
}

} // namespace
} // namespace velto

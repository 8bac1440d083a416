#include "support/workflow_fixture.h"
#include "workflow/processing_speed.h"

namespace velto {
namespace {

using std::chrono::seconds;
using testing::waitForTask;
using Brands = QList<std::pair<QString, QStringList>>;

Brands flatten(const QList<CameraDatabase::BrandEntry>& table)
{
    Brands brands;
    for (const auto& entry : table)
        brands.append({entry.brand, entry.models});
    return brands;
}

class CameraChoiceTest : public testing::WorkflowFixture {
protected:
    void SetUp() override
    {
        WorkflowFixture::SetUp();
        cameras().initializeSearchData();
    }

    // Picks DNGs that carry the given Make and Model, and waits for their EXIF reads.
    void pickCameras(const QList<std::pair<QString, QString>>& makesAndModels)
    {
        QStringList names;
        for (const auto& [make, model] : makesAndModels) {
            names << QString("IMG_%1.dng").arg(names.size());
            ASSERT_TRUE(testing::writeTestDng(path(names.last()), {.make = make, .model = model}));
        }
        pick(names);
    }

    const CameraSelection& open(std::optional<int> fileIndex = std::nullopt)
    {
        cameras().beginSelection(fileIndex);
        return cameras().selection();
    }
};

TEST_F(CameraChoiceTest, OpeningPreselectsFromExifOwnCameraGlobalFavouritesAndPopular)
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
    cameras().setFileCamera(path("IMG_5.dng"), "Fujifilm", "X-T5");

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
        cameras().setGlobalCamera(global.at(0), global.at(1));
        store().values.insert(settings::kFavoriteModels, c.favourites);
        cameras().loadFavorites();
        const CameraSelection& selection = open(c.file);
        EXPECT_EQ(selection.brand, c.brand);
        EXPECT_EQ(selection.model, c.model);
        EXPECT_TRUE(selection.canConfirm());
    }
    EXPECT_EQ(open().file, std::nullopt);
    EXPECT_EQ(open(1).file->name(), "IMG_1.dng");
}

TEST_F(CameraChoiceTest, AFileThatSaysNothingOfItsCameraIsGivenNoFavouriteOrPopularOne)
{
    pickCameras({{"Hasselblad", "X2D 100C"}});
    ASSERT_TRUE(QFile(path("IMG_BAD.dng")).open(QIODevice::WriteOnly));
    pick({"IMG_BAD.dng"});
    store().values.insert(settings::kFavoriteModels, QStringList{"Leica M8"});
    cameras().loadFavorites();
    for (int row : {0, 1}) {
        SCOPED_TRACE(row);
        EXPECT_FALSE(open(row).canConfirm());
        EXPECT_EQ(open(row).brand, "");
    }
    EXPECT_EQ(open().model, "M8") << "for all files, the favourite still comes first";
}

TEST_F(CameraChoiceTest, TheCameraForAllFilesAndTheRecentOnesAreRemembered)
{
    const std::pair<const char*, const char*> chosen[] = {
        {"Sony", "α1"},      {"Canon", "EOS R5"}, {"Nikon", "Z8"},  {"Fujifilm", "X-T5"},
        {"Ricoh", "GR III"}, {"Sony", "α1"},      {"Pentax", "KP"},
    };
    for (const auto& [brand, model] : chosen) {
        open();
        cameras().selectBrand(brand);
        cameras().selectModel(model);
        cameras().confirmSelection();
    }
    const QStringList recent{"Pentax KP", "Sony α1", "Ricoh GR III", "Fujifilm X-T5", "Nikon Z8"};
    EXPECT_EQ(cameras().recentCameras(), recent) << "newest first, each once, five at most";

    run().setConcurrency(2);

    // The next start reads them back, with the processing speed.
    const auto restart = [this] {
        auto restarted = std::make_unique<Workflow>(m_platform.platform, *m_services);
        restarted->start();
        return restarted;
    };
    std::unique_ptr<Workflow> next = restart();
    EXPECT_EQ(next->cameras().globalCamera().text(), "Pentax KP");
    EXPECT_EQ(next->cameras().recentCameras(), recent);
    EXPECT_EQ(next->run().concurrency(), 2);

    // What the catalogue no longer lists is forgotten; so is a speed this machine lacks.
    store().values.insert(settings::kLastGlobalCamera, QStringList{"Sony", "α99"});
    store().values.insert(settings::kRecentCameras, QStringList{"Sony α99", "Nikon Z8"});
    store().values.insert(settings::kProcessingSpeed, QString("999"));
    next = restart();
    EXPECT_FALSE(next->cameras().globalCamera().isComplete());
    EXPECT_EQ(next->cameras().recentCameras(), QStringList{"Nikon Z8"});
    EXPECT_EQ(next->run().concurrency(), concurrencyLimit(processorCount()));
    // A store that fails only loses the memory.
    store().failing = true;
    next = restart();
    EXPECT_TRUE(next->cameras().recentCameras().isEmpty());
    cameras().setGlobalCamera("Nikon", "Z8");
    EXPECT_EQ(cameras().globalModel(), "Z8");
}

TEST_F(CameraChoiceTest, SearchFiltersTheBrandTableAndKeepsTheSelectionValid)
{
    // Names that begin with "x" first (Fujifilm's), then those that hold it.
    const Brands x{
        {"Fujifilm",
         {"X-T5", "X-T50", "X-H2S", "X-H2", "X-T4", "X-S10", "X-T30 II", "X-Pro3", "X100VI",
          "X100V", "X-M5", "X-E4", "GFX100S II", "GFX100S", "GFX50S II"}},
        {"Ricoh", {"GR IIIx", "GR IIIx HDF"}},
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
        {"xBestMatchesFirst", "Sony|α1", "x", x, "Sony", ""},
        {"latinA7FindsTheSixSonyModels", "Sony|α1", "a7", alpha, "Sony", ""},
        {"greekAlphaFindsSixSonyModels", "Sony|α1", "α7", alpha, "Sony", ""},
        {"upperCaseGreek", "Sony|α7C", "Α7", alpha, "Sony", "α7C"},
        {"emptyTextShowsEverything", "Leica|M8", "", flatten(CameraDatabase::brandModels()),
         "Leica", "M8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList before = QString(c.before).split('|');
        cameras().setGlobalCamera(before.at(0), before.at(1));
        cameras().clearSearch();
        const CameraSelection& selection = open();
        cameras().search(c.query);
        EXPECT_EQ(flatten(cameras().brandTable()), c.table);
        EXPECT_EQ(selection.brand, c.brand);
        EXPECT_EQ(selection.model, c.model);
        EXPECT_EQ(selection.canConfirm(), QString(c.model) != "");
    }

    // The search outlives the opening; clearing it restores the catalogue.
    open();
    cameras().search("leica");
    open();
    EXPECT_EQ(flatten(cameras().brandTable()), (Brands{{"Leica", {"M8"}}}));
    cameras().clearSearch();
    EXPECT_FALSE(cameras().isSearching());
    EXPECT_EQ(cameras().searchQuery(), "");
    EXPECT_EQ(cameras().brandTable().size(), 10);
}

TEST_F(CameraChoiceTest, TheFavouritesPaneClearsTheSelectionUntilAFavouriteIsPicked)
{
    cameras().setGlobalCamera("Sony", "α1");
    const CameraSelection& selection = open();
    cameras().showFavorites();
    EXPECT_TRUE(cameras().showsFavorites());
    EXPECT_FALSE(selection.canConfirm());
    cameras().search("nikon");
    EXPECT_EQ(selection.brand, "") << "the search leaves the favourites pane alone";
    cameras().selectEntry("Canon EOS R5 Mark II");
    EXPECT_EQ(selection.brand, "Canon");
    EXPECT_EQ(selection.model, "EOS R5 Mark II");
    EXPECT_TRUE(cameras().showsFavorites());

    cameras().selectBrand("Pentax");
    EXPECT_FALSE(cameras().showsFavorites());
    EXPECT_EQ(selection.model, "");
    cameras().selectModel("KP");
    EXPECT_TRUE(selection.canConfirm());
    cameras().showFavorites();
    EXPECT_EQ(open().brand, "Sony") << "the pane outlives the opening, not the pick";
    EXPECT_TRUE(cameras().showsFavorites());
}

TEST_F(CameraChoiceTest, ConfirmingForOneFileChangesOnlyThatFile)
{
    pickCameras({{"SONY", "ILCE-7M4"}, {"SONY", "ILCE-1"}, {"Canon", "Canon EOS R5"}});
    cameras().setGlobalCamera("Leica", "M8");
    const QList<FileModel> before = files();

    EXPECT_EQ(open(1).model, "α1");
    cameras().selectBrand("Nikon");
    cameras().selectModel("Z8");
    const QDateTime start = QDateTime::currentDateTime();
    cameras().confirmSelection();

    const FileModel& chosen = files().at(1);
    EXPECT_TRUE(chosen.useCustomCamera());
    EXPECT_EQ(chosen.customBrand(), "Nikon");
    EXPECT_EQ(chosen.customModel(), "Z8");
    ASSERT_TRUE(chosen.cameraSetTime());
    EXPECT_GE(*chosen.cameraSetTime(), start.addSecs(-1));
    EXPECT_EQ(files().at(0), before.at(0));
    EXPECT_EQ(files().at(2), before.at(2));
    EXPECT_EQ(cameras().globalCamera(), (TargetCamera{"Leica", "M8"}));

    // For all files: the camera for all files changes, files keep their own.
    open();
    cameras().selectBrand("Panasonic");
    cameras().selectModel("GH7");
    cameras().confirmSelection();
    EXPECT_EQ(cameras().globalCamera(), (TargetCamera{"Panasonic", "GH7"}));
    EXPECT_EQ(files().at(1).customModel(), "Z8");
    EXPECT_EQ(table().index(1, FileTableModel::cameraColumn).data(), "Nikon Z8");
    EXPECT_EQ(table().index(0, FileTableModel::cameraColumn).data(), "Panasonic GH7");
}

TEST_F(CameraChoiceTest, ApplyingTheGlobalCameraNeedsBothPartsAndOverridesOwnCameras)
{
    pick({"g/IMG_1.dng"});
    cameras().setFileCamera(path("g/IMG_1.dng"), "Nikon", "Z6 III");
    cameras().setGlobalCamera("Sony", "");
    const QList<FileModel> before = files();
    cameras().applyGlobalToAll();
    EXPECT_EQ(notices(), QList<Notice>({{"Choose the camera for all files first",
                                         TopBannerVariant::warning, seconds(2)}}));
    EXPECT_EQ(files(), before);

    cameras().setGlobalCamera("Sony", "α7 IV");
    cameras().applyGlobalToAll();
    EXPECT_EQ(notices().last(),
              (Notice{"Applied the camera for all files (Sony α7 IV) to every file",
                      TopBannerVariant::info, seconds(2)}));
    EXPECT_EQ(files().first().customModel(), "Z6 III") << "kept for later";
    waitForTask(run().processFiles());
    const ExifToolService::ExifRead output =
        waitForTask(m_services->exifToolService.readExif(path("g/IMG_1_modified.dng")));
    EXPECT_EQ(output.tags.value("Model").toString(), "ILCE-7M4");
}

TEST_F(CameraChoiceTest, FavouritesToggleWithTheirNotices)
{
    cameras().loadFavorites();
    waitForTask(cameras().toggleFavorite("Sony", "α7R V"));
    EXPECT_TRUE(cameras().isFavorite("Sony", "α7R V"));
    EXPECT_EQ(notices().last(),
              (Notice{"Added to favorites Sony α7R V", TopBannerVariant::success, seconds(2)}));
    waitForTask(cameras().toggleFavorite("Sony", "α7R V"));
    EXPECT_FALSE(cameras().isFavorite("Sony", "α7R V"));
    EXPECT_EQ(notices().last(),
              (Notice{"Removed from favorites Sony α7R V", TopBannerVariant::info, seconds(2)}));

    store().failing = true;
    testing::DebugLogCapture log;
    waitForTask(cameras().toggleFavorite("Nikon", "Z8"));
    EXPECT_EQ(notices().last(),
              (Notice{"Operation failed, please try again", TopBannerVariant::error, seconds(2)}));
    EXPECT_TRUE(log.contains("切换收藏状态失败: "));
    EXPECT_TRUE(cameras().favoriteModels().isEmpty());
}

} // namespace
} // namespace velto

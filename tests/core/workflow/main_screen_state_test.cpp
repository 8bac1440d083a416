#include "settings/settings_keys.h"
#include "support/debug_log_capture.h"
#include "support/dng_writer.h"
#include "support/exiftool_fixture.h"
#include "support/fake_main_screen_view.h"
#include "support/file_contents.h"
#include "support/printers.h"
#include "support/scoped_environment.h"
#include "support/wait_for.h"
#include "workflow/main_screen_state.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTimer>

namespace velto {
namespace {

using std::chrono::seconds;
using testing::ShownBanner;
using testing::waitForTask;

class MainScreenStateTest : public testing::ExifToolFixture {
protected:
    void SetUp() override
    {
        ExifToolFixture::SetUp();
        ASSERT_FALSE(QCoreApplication::instance()->inherits("QGuiApplication"))
            << "the controller runs without a window system";
        m_environment.set("EXIFTOOL_LOG", path("exiftool.log").toUtf8());
        m_environment.set("CONVERTER_LOG", path("converter.log").toUtf8());
        m_environment.set("TEMPLATE_DNG", path("template.dng").toUtf8());
        m_environment.unset("DNG_CONVERTER_PATH");
        m_environment.set("HOME", path("home").toUtf8());
        ASSERT_TRUE(testing::writeTestDng(path("template.dng")));
        m_store().values.insert(settings::kExifToolPath,
                                writeScript("exiftool", testing::kLoggingExifToolScript));
        m_services =
            std::make_unique<CoreServices>(m_store(), ExifToolLocations{}, path("Applications"));
        m_state = std::make_unique<MainScreenState>(m_platform.platform, *m_services, &m_view);
        connect();
    }

    testing::FakePreferenceStore& m_store() { return *m_platform.preferences; }

    void connect()
    {
        QObject::connect(m_state.get(), &MainScreenState::processingChanged,
                         [this] { m_sawProcessing = m_sawProcessing || m_state->isProcessing(); });
    }

    void installConverter()
    {
        m_environment.set("DNG_CONVERTER_PATH",
                          writeScript("converter", testing::kStandInConverterScript).toUtf8());
    }

    FileModel listed(const QString& relative, bool raw = false)
    {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).path());
        if (raw) {
            QFile created(file);
            EXPECT_TRUE(created.open(QIODevice::WriteOnly));
            created.write("raw");
        } else {
            EXPECT_TRUE(testing::writeTestDng(file));
        }
        return *m_services->fileService.createFileModelBasic(file);
    }

    // Adds files through the file dialog and waits for their EXIF reads.
    void pick(const QStringList& relatives, bool waitForReads = true)
    {
        QStringList paths;
        for (const QString& relative : relatives) {
            paths << path(relative);
            QDir().mkpath(QFileInfo(paths.last()).path());
            if (!QFile::exists(paths.last())) {
                EXPECT_TRUE(testing::writeTestDng(paths.last()));
            }
        }
        m_platform.fileDialog->nextFiles = paths;
        waitForTask(m_state->selectFiles());
        if (waitForReads)
            waitUntilLoaded();
    }

    void waitUntilLoaded()
    {
        QSignalSpy finished(m_state.get(), &MainScreenState::readsFinished);
        if (m_state->isLoading()) {
            EXPECT_TRUE(finished.wait(60000));
        }
        EXPECT_FALSE(m_state->isLoading());
    }

    // Files, as the controller would have them after picking.
    void setFiles(const QList<FileModel>& files)
    {
        QStringList paths;
        for (const FileModel& file : files)
            paths << file.path();
        m_platform.fileDialog->nextFiles = paths;
        waitForTask(m_state->selectFiles());
        waitUntilLoaded();
    }

    QStringList exiftoolEvents() const { return testing::fileLines(path("exiftool.log")); }

    testing::ScopedEnvironment m_environment;
    testing::FakePlatform m_platform;
    testing::FakeMainScreenView m_view;
    std::unique_ptr<CoreServices> m_services;
    std::unique_ptr<MainScreenState> m_state;
    bool m_sawProcessing = false;
};

// ---- The processing run ----

TEST_F(MainScreenStateTest, RefusesToStartWithoutFilesOrCameras)
{
    waitForTask(m_state->processFiles());
    EXPECT_EQ(m_view.banners,
              QList<ShownBanner>({{"No file selected", TopBannerVariant::info, seconds(2)}}));

    // One file has its own camera, the other none, and there is no global camera.
    pick({"a/IMG_1.dng", "a/IMG_2.dng"});
    m_state->setFileCamera(path("a/IMG_1.dng"), "Sony", "α1");
    m_view.banners.clear();
    waitForTask(m_state->processFiles());
    EXPECT_EQ(m_view.banners,
              QList<ShownBanner>({{"请为所有文件选择相机品牌和型号（可用全局或单文件自定义）",
                                   TopBannerVariant::warning, seconds(3)}}));
    EXPECT_FALSE(m_sawProcessing);
}

TEST_F(MainScreenStateTest, OnlyDngFilesRunWithoutLookingForTheConverter)
{
    // A converter is reachable, but DNG files never ask for it.
    installConverter();
    pick({"d/IMG_1.dng", "d/IMG_2.DNG"});
    m_state->setGlobalCamera("Sony", "α7R V");
    waitForTask(m_state->processFiles());

    EXPECT_FALSE(m_store().values.contains(settings::kDngConverterPath));
    EXPECT_EQ(m_view.installDialogs, 0);
    EXPECT_EQ(m_view.messagesShown(),
              QStringList({"开始处理 2 个文件…", "处理完成：成功 2/2 个文件"}));
    EXPECT_EQ(m_view.banners.last().variant, TopBannerVariant::success);
    EXPECT_FALSE(m_state->isProcessing());
    EXPECT_TRUE(m_sawProcessing);
    EXPECT_EQ(m_state->fileProgress().value(path("d/IMG_1.dng")), FileProgress::done());
    EXPECT_TRUE(QFile::exists(path("d/IMG_2_modified.dng")));
}

TEST_F(MainScreenStateTest, ARawFileWithoutAConverterOpensTheInstallDialog)
{
    setFiles({listed("r/IMG_1.CR3", true)});
    m_state->setGlobalCamera("Canon", "EOS R5");
    waitForTask(m_state->processFiles());
    EXPECT_EQ(m_view.installDialogs, 1);
    EXPECT_EQ(m_view.banners, QList<ShownBanner>({{"DNG Converter Not Detected",
                                                   TopBannerVariant::warning, seconds(3)}}));
    EXPECT_FALSE(m_sawProcessing);
}

TEST_F(MainScreenStateTest, AFailedConversionEndsInAWarningSummary)
{
    installConverter();
    setFiles({listed("f/IMG_1.CR3", true), listed("f/IMG_2.CR3", true),
              listed("f/IMG_BAD.CR3", true), listed("f/IMG_4.dng"), listed("f/IMG_5.ARW", true)});
    m_state->setGlobalCamera("Nikon", "Z8");
    waitForTask(m_state->processFiles());
    EXPECT_EQ(m_view.banners.last(),
              (ShownBanner{"处理完成：成功 4/5 个文件", TopBannerVariant::warning, seconds(3)}));
    EXPECT_EQ(m_state->fileProgress().value(path("f/IMG_BAD.CR3")),
              FileProgress(FileProcessStatus::failed, 0, QStringLiteral("DNG转换失败")));
    EXPECT_FALSE(m_state->isProcessing());
}

TEST_F(MainScreenStateTest, AStoppedRunReportsTheRestSkippedAndEnds)
{
    m_environment.set("PID_LOG", path("pids.log").toUtf8());
    m_environment.set("DNG_CONVERTER_PATH",
                      writeScript("hanging-converter", testing::kHangingConverterScript).toUtf8());
    setFiles({listed("h/IMG_1.CR3", true), listed("h/IMG_2.dng")});
    m_state->setGlobalCamera("Sony", "α1");
    m_state->cancelProcessing(); // no run: nothing happens

    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (testing::fileLines(path("converter.log")).contains("hanging"))
            m_state->cancelProcessing();
    });
    watch.start(10);
    waitForTask(m_state->processFiles());

    EXPECT_FALSE(m_state->isProcessing());
    EXPECT_EQ(m_state->fileProgress().value(path("h/IMG_1.CR3")),
              FileProgress(FileProcessStatus::skipped, 0));
    EXPECT_EQ(m_state->fileProgress().value(path("h/IMG_2.dng")),
              FileProgress(FileProcessStatus::skipped, 0));
    EXPECT_EQ(m_view.banners.last(),
              (ShownBanner{"处理完成：成功 0/2 个文件", TopBannerVariant::warning, seconds(3)}));
    EXPECT_EQ(QDir(path("h")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"IMG_1.CR3", "IMG_2.dng"}));
}

TEST_F(MainScreenStateTest, ASecondStartWhileTheFirstRunsDoesNothing)
{
    pick({"s/IMG_1.dng"});
    m_state->setGlobalCamera("Leica", "M8");
    auto first = m_state->processFiles();
    auto second = m_state->processFiles();
    waitForTask(std::move(second));
    waitForTask(std::move(first));
    EXPECT_EQ(m_view.messagesShown().count("开始处理 1 个文件…"), 1);
    EXPECT_EQ(exiftoolEvents().count("start"), 1 + 1) << "one read, then one writer for the file";

    // Once finished, a new start runs again.
    waitForTask(m_state->processFiles());
    EXPECT_EQ(m_view.messagesShown().count("开始处理 1 个文件…"), 2);
}

TEST_F(MainScreenStateTest, ApplyingTheGlobalCameraNeedsBothPartsAndOverridesOwnCameras)
{
    pick({"g/IMG_1.dng"});
    m_state->setFileCamera(path("g/IMG_1.dng"), "Nikon", "Z6 III");
    m_state->setGlobalCamera("Sony", "");
    const QList<FileModel> before = m_state->files();
    m_state->applyGlobalToAll();
    EXPECT_EQ(m_view.banners, QList<ShownBanner>({{"请先设置全局相机型号",
                                                   TopBannerVariant::warning, seconds(2)}}));
    EXPECT_EQ(m_state->files(), before);

    m_state->setGlobalCamera("Sony", "α7 IV");
    m_state->applyGlobalToAll();
    EXPECT_EQ(m_view.banners.last(), (ShownBanner{"已将全局设置 (Sony α7 IV) 应用到所有文件",
                                                  TopBannerVariant::info, seconds(2)}));
    EXPECT_EQ(m_state->files().first().customModel(), "Z6 III") << "kept for later";
    waitForTask(m_state->processFiles());
    const QJsonObject tags =
        waitForTask(m_services->exifToolService.readExifData(path("g/IMG_1_modified.dng")));
    EXPECT_EQ(tags.value("Model").toString(), "ILCE-7M4");
}

// ---- Picking files ----

TEST_F(MainScreenStateTest, PickedFilesAppearAtOnceAndFillInFromExifTool)
{
    m_store().values.insert(settings::kDefaultDirectory, path("home"));
    QDir().mkpath(path("home"));
    testing::DebugLogCapture log;
    pick({"card/DCIM/IMG_1.dng", "card/DCIM/IMG_2.dng", "card/DCIM/IMG_3.dng"}, false);

    EXPECT_EQ(m_state->files().size(), 3);
    EXPECT_TRUE(m_state->isLoading());
    EXPECT_EQ(m_state->loadedCount(), 0);
    EXPECT_EQ(m_state->totalCount(), 3);
    EXPECT_EQ(m_state->files().first().exifModel(), std::nullopt);
    EXPECT_GT(m_state->files().first().size(), 0);
    EXPECT_EQ(m_platform.fileDialog->fileRequests.first(), MainScreenState::rawAllowedExtensions());
    EXPECT_EQ(MainScreenState::rawAllowedExtensions().size(), 42);
    EXPECT_TRUE(MainScreenState::rawAllowedExtensions().contains("CR3"));

    waitUntilLoaded();
    EXPECT_EQ(m_state->loadedCount(), 3);
    EXPECT_EQ(m_state->totalCount(), 3);
    for (const FileModel& file : m_state->files())
        EXPECT_EQ(file.exifModel(), "Canon EOS R5");
    EXPECT_EQ(m_store().values.value(settings::kDefaultDirectory).toString(), path("card/DCIM"));
    EXPECT_TRUE(log.contains("选择文件前切换到默认目录: " + path("home")));
    EXPECT_TRUE(log.contains("已保存默认目录: " + path("card/DCIM")));

    // The dialog starts where the last pick was; the working directory is never changed.
    const QString workingDirectory = QDir::currentPath();
    waitForTask(m_state->selectFiles());
    EXPECT_EQ(m_platform.fileDialog->fileStartFolders,
              QList<std::optional<QString>>({path("home"), path("card/DCIM")}));
    EXPECT_EQ(QDir::currentPath(), workingDirectory);
}

TEST_F(MainScreenStateTest, ReadsShareAtMostFourExifToolsThatLeaveWhenIntakeIsIdle)
{
    // Each ExifTool is slow to start, so the reads of a pick overlap.
    m_store().values.insert(settings::kExifToolPath,
                            writeScript("slow-exiftool", "echo start >> \"$EXIFTOOL_LOG\"\n"
                                                         "sleep 0.3\n/usr/bin/exiftool \"$@\"\n"
                                                         "echo exit >> \"$EXIFTOOL_LOG\"\n"));
    for (const int count : {2, 10}) {
        SCOPED_TRACE(count);
        QFile::remove(path("exiftool.log"));
        QStringList picked;
        for (int i = 0; i < count; ++i)
            picked << QString("n%1/IMG_%2.dng").arg(count).arg(i);
        pick(picked);
        EXPECT_EQ(m_state->files().last().exifModel(), "Canon EOS R5");
        // One process per reader, not per photo, and each leaves by itself once idle.
        EXPECT_EQ(exiftoolEvents().count("start"), std::min(count, 4));
        EXPECT_TRUE(testing::waitUntil(
            [&] { return exiftoolEvents().count("exit") == std::min(count, 4); }));
    }
}

TEST_F(MainScreenStateTest, ACameraChosenDuringTheReadSurvivesIt)
{
    pick({"c/IMG_1.dng"}, false);
    m_state->setFileCamera(path("c/IMG_1.dng"), "Fujifilm", "X-T5");
    waitUntilLoaded();
    const FileModel file = m_state->files().first();
    EXPECT_EQ(file.exifModel(), "Canon EOS R5");
    EXPECT_TRUE(file.useCustomCamera());
    EXPECT_EQ(file.customModel(), "X-T5");
}

TEST_F(MainScreenStateTest, OverlappingPicksKeepLoadingUntilEveryReadIsDone)
{
    pick({"o/IMG_1.dng", "o/IMG_2.dng", "o/IMG_3.dng"}, false);
    pick({"o/IMG_4.dng", "o/IMG_5.dng", "o/IMG_1.dng"}, false);
    EXPECT_EQ(m_state->files().size(), 5) << "an already listed path is not added again";
    EXPECT_EQ(m_state->totalCount(), 5);
    int loadingEndedAt = -1;
    QObject::connect(m_state.get(), &MainScreenState::loadingChanged, [&] {
        if (!m_state->isLoading() && loadingEndedAt < 0)
            loadingEndedAt = m_state->loadedCount();
    });
    waitUntilLoaded();
    EXPECT_EQ(loadingEndedAt, 5);
    for (const FileModel& file : m_state->files())
        EXPECT_EQ(file.exifMake(), "Canon") << file.name().toStdString();
}

TEST_F(MainScreenStateTest, AResultForARemovedFileIsDroppedButCounted)
{
    QDir().mkpath(path("x"));
    ASSERT_TRUE(testing::writeTestDng(path("x/IMG_2.dng"), {.model = "second"}));
    pick({"x/IMG_1.dng", "x/IMG_2.dng"}, false);
    m_state->removeFile(0);
    waitUntilLoaded();
    ASSERT_EQ(m_state->files().size(), 1);
    EXPECT_EQ(m_state->files().first().name(), "IMG_2.dng");
    EXPECT_EQ(m_state->files().first().exifModel(), "second");
    EXPECT_EQ(m_state->loadedCount(), 2);
}

TEST_F(MainScreenStateTest, CancellingThePickChangesNothing)
{
    waitForTask(m_state->selectFiles());
    EXPECT_TRUE(m_state->files().isEmpty());
    EXPECT_FALSE(m_state->isLoading());
}

TEST_F(MainScreenStateTest, StartUpRemembersHomeAsTheDefaultFolder)
{
    QDir().mkpath(path("home"));
    testing::DebugLogCapture log;
    m_state->initState();
    EXPECT_EQ(m_store().values.value(settings::kDefaultDirectory).toString(), path("home"));
    EXPECT_TRUE(log.contains("初始化默认目录: " + path("home")));
    EXPECT_TRUE(log.contains("应用启动时已切换到默认目录: " + path("home")));
}

// ---- Favourites ----

TEST_F(MainScreenStateTest, FavouritesToggleWithTheirBanners)
{
    m_state->initState();
    waitForTask(m_state->toggleFavorite("Sony", "α7R V"));
    EXPECT_TRUE(m_state->isFavorite("Sony", "α7R V"));
    EXPECT_EQ(m_view.banners.last(), (ShownBanner{"Added to favorites Sony α7R V",
                                                  TopBannerVariant::success, seconds(2)}));
    waitForTask(m_state->toggleFavorite("Sony", "α7R V"));
    EXPECT_FALSE(m_state->isFavorite("Sony", "α7R V"));
    EXPECT_EQ(m_view.banners.last(), (ShownBanner{"Removed from favorites Sony α7R V",
                                                  TopBannerVariant::info, seconds(2)}));

    m_store().failing = true;
    testing::DebugLogCapture log;
    waitForTask(m_state->toggleFavorite("Nikon", "Z8"));
    EXPECT_EQ(m_view.banners.last(), (ShownBanner{"Operation failed, please try again",
                                                  TopBannerVariant::error, seconds(2)}));
    EXPECT_TRUE(log.contains("切换收藏状态失败: "));
    EXPECT_TRUE(m_state->favoriteModels().isEmpty());
}

// ---- Adobe DNG Converter ----

constexpr ConverterPlatform kMacOS{.chosenAsBundle = true, .publishedByAdobe = true};
constexpr ConverterPlatform kLinux{.chosenAsBundle = false, .publishedByAdobe = false};

TEST_F(MainScreenStateTest, DetectionOpensTheInstallDialogOnceInTheScreensLife)
{
    m_state->setConverterPlatform(kMacOS);
    m_state->initState();
    EXPECT_EQ(m_state->dngStatus(), DngConverterStatus::unavailable);
    EXPECT_EQ(m_view.installDialogs, 1);
    EXPECT_TRUE(m_state->installDialogShown());
    m_state->detectDngConverter();
    EXPECT_EQ(m_view.installDialogs, 1);

    installConverter();
    m_state->detectDngConverter();
    EXPECT_EQ(m_state->dngStatus(), DngConverterStatus::available);
    EXPECT_EQ(m_state->dngPath(), path("converter"));
}

TEST_F(MainScreenStateTest, WhereAdobeMakesNoConverterOnlyALaterNeedOpensTheInstallDialog)
{
    m_state->setConverterPlatform(kLinux);
    m_state->initState();
    EXPECT_EQ(m_state->dngStatus(), DngConverterStatus::unavailable);
    EXPECT_EQ(m_view.installDialogs, 0);
    EXPECT_FALSE(m_state->installDialogShown());

    // A detection asked for later (the settings page's) opens it, once.
    m_state->detectDngConverter();
    m_state->detectDngConverter();
    EXPECT_EQ(m_view.installDialogs, 1);
}

TEST_F(MainScreenStateTest, AFailedDetectionIsStoredAsTheErrorMessage)
{
    m_store().failing = true;
    m_state->detectDngConverter();
    EXPECT_EQ(m_state->dngStatus(), DngConverterStatus::unknown);
    EXPECT_EQ(m_state->errorMessage(), "Detection failed: preference store unavailable");
    EXPECT_EQ(m_view.installDialogs, 0);
}

TEST_F(MainScreenStateTest, ChoosingTheConverterBundleStoresItsExecutable)
{
    m_state->setConverterPlatform(kMacOS);
    const QString bundle = path("Apps/Adobe DNG Converter.app");
    QDir().mkpath(bundle + "/Contents/MacOS");
    writeScript("Apps/Adobe DNG Converter.app/Contents/MacOS/Adobe DNG Converter", "exit 0\n");

    // Cancelled: nothing happens.
    waitForTask(m_state->selectDngConverterPath());
    EXPECT_TRUE(m_view.banners.isEmpty());

    // A folder without the executable.
    m_platform.fileDialog->nextDirectory = path("Apps");
    waitForTask(m_state->selectDngConverterPath());
    EXPECT_EQ(m_view.banners,
              QList<ShownBanner>({{"所选路径无有效可执行文件，请选择 Adobe DNG Converter.app",
                                   TopBannerVariant::warning, seconds(2)}}));
    EXPECT_FALSE(m_store().values.contains(settings::kDngConverterPath));

    m_platform.fileDialog->nextDirectory = bundle + "/Contents/MacOS";
    waitForTask(m_state->selectDngConverterPath());
    const QString executable = bundle + "/Contents/MacOS/Adobe DNG Converter";
    EXPECT_EQ(m_store().values.value(settings::kDngConverterPath).toString(), executable);
    EXPECT_EQ(m_state->dngStatus(), DngConverterStatus::available);
    EXPECT_EQ(m_state->dngPath(), executable);
    EXPECT_EQ(m_platform.fileDialog->directoryRequests.last(), std::nullopt);

    // A store that cannot be written gives the error banner.
    m_store().failing = true;
    m_platform.fileDialog->nextDirectory = bundle;
    waitForTask(m_state->selectDngConverterPath());
    EXPECT_EQ(m_view.banners.last(), (ShownBanner{"设置路径失败：preference store unavailable",
                                                  TopBannerVariant::error, seconds(2)}));
}

TEST_F(MainScreenStateTest, ElsewhereTheConverterIsChosenAsAFile)
{
    m_state->setConverterPlatform(kLinux);
    const QString wrapper = writeScript("dng-converter", testing::kStandInConverterScript);

    // Cancelled: nothing stored.
    waitForTask(m_state->selectDngConverterPath());
    EXPECT_FALSE(m_store().values.contains(settings::kDngConverterPath));

    m_platform.fileDialog->nextFile = wrapper;
    waitForTask(m_state->selectDngConverterPath());
    EXPECT_EQ(m_platform.fileDialog->fileRequestStarts,
              QList<std::optional<QString>>({std::nullopt, std::nullopt}));
    EXPECT_TRUE(m_platform.fileDialog->directoryRequests.isEmpty());
    EXPECT_EQ(m_store().values.value(settings::kDngConverterPath).toString(), wrapper);
    EXPECT_EQ(m_state->dngStatus(), DngConverterStatus::available);
    EXPECT_EQ(m_view.messagesShown(), QStringList());
}

TEST_F(MainScreenStateTest, TheMirrorLinkIsReadOnceWithAnEmptyDefault)
{
    m_state->loadMirrorUrls();
    EXPECT_EQ(m_state->mirrorUrl(), "");
    m_store().values.insert(settings::kDngMirrorBaidu, QString("https://example.org/share?pwd=1"));
    m_state->loadMirrorUrls();
    m_state->showDownloadGuide();
    EXPECT_EQ(m_view.downloadGuides.last(), "https://example.org/share?pwd=1");
}

TEST_F(MainScreenStateTest, ALinkThatCannotBeOpenedIsStoredAsTheErrorMessage)
{
    waitForTask(m_state->launchExternalUrl("https://helpx.adobe.com/cn/camera-raw/using/"
                                           "adobe-dng-converter.html"));
    EXPECT_EQ(m_platform.urlOpener->opened.size(), 1);
    EXPECT_EQ(m_state->errorMessage(), std::nullopt);

    m_platform.urlOpener->canOpen = false;
    waitForTask(m_state->launchExternalUrl("https://example.org/"));
    EXPECT_EQ(m_state->errorMessage(), "Open link failed: Cannot open link");

    m_platform.urlOpener->failure = "no browser";
    waitForTask(m_state->launchExternalUrl("https://example.org/"));
    EXPECT_EQ(m_state->errorMessage(), "Open link failed: no browser");

    m_platform.urlOpener->failure.reset();
    waitForTask(m_state->launchExternalUrl("not a link"));
    EXPECT_TRUE(m_state->errorMessage()->startsWith("Open link failed: Invalid address"));
    EXPECT_TRUE(m_view.banners.isEmpty()) << "link failures show no banner";
}

} // namespace
} // namespace velto

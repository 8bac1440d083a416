#include "support/workflow_fixture.h"

namespace velto {
namespace {

using std::chrono::seconds;
using testing::waitForTask;

constexpr ConverterPlatform kMacOS{.chosenAsBundle = true, .publishedByAdobe = true};
constexpr ConverterPlatform kLinux{.chosenAsBundle = false, .publishedByAdobe = false};

class ConverterStatusTest : public testing::WorkflowFixture {};

TEST_F(ConverterStatusTest, DetectionAsksForTheInstallDialogOnceInTheWindowsLife)
{
    converter().setConverterPlatform(kMacOS);
    converter().initialize();
    EXPECT_EQ(converter().status(), DngConverterStatus::unavailable);
    EXPECT_EQ(m_recorder->installDialogs, 1);
    EXPECT_TRUE(converter().installDialogShown());
    converter().detect();
    EXPECT_EQ(m_recorder->installDialogs, 1);

    installConverter();
    const DngConverterDetectResult found = converter().detect();
    EXPECT_EQ(found.status, DngConverterStatus::available);
    EXPECT_EQ(converter().status(), DngConverterStatus::available);
    EXPECT_EQ(converter().path(), path("converter"));
}

TEST_F(ConverterStatusTest, WhereAdobeMakesNoConverterOnlyALaterNeedAsksForTheInstallDialog)
{
    converter().setConverterPlatform(kLinux);
    converter().initialize();
    EXPECT_EQ(converter().status(), DngConverterStatus::unavailable);
    EXPECT_EQ(m_recorder->installDialogs, 0);
    EXPECT_FALSE(converter().installDialogShown());

    // A detection that must not ask (a run's, which asks by itself) does not.
    converter().detect(ConverterStatus::InstallDialog::never);
    EXPECT_EQ(m_recorder->installDialogs, 0);
    // One asked for later (the settings page's) asks, once.
    converter().detect();
    converter().detect();
    EXPECT_EQ(m_recorder->installDialogs, 1);
}

TEST_F(ConverterStatusTest, AFailedDetectionIsTheErrorMessage)
{
    store().failing = true;
    converter().detect();
    EXPECT_EQ(converter().status(), DngConverterStatus::unknown);
    EXPECT_EQ(m_workflow->errorMessage().text(), "Detection failed: preference store unavailable");
    EXPECT_EQ(m_recorder->installDialogs, 0);
}

TEST_F(ConverterStatusTest, ChoosingTheConverterBundleStoresItsExecutable)
{
    converter().setConverterPlatform(kMacOS);
    const QString bundle = path("Apps/Adobe DNG Converter.app");
    QDir().mkpath(bundle + "/Contents/MacOS");
    writeScript("Apps/Adobe DNG Converter.app/Contents/MacOS/Adobe DNG Converter", "exit 0\n");

    // Cancelled: nothing happens.
    EXPECT_FALSE(waitForTask(converter().selectPath()));
    EXPECT_TRUE(notices().isEmpty());

    // A folder without the executable.
    m_platform.fileDialog->nextDirectory = path("Apps");
    EXPECT_TRUE(waitForTask(converter().selectPath()));
    EXPECT_EQ(
        notices(),
        QList<Notice>(
            {{"The selected path holds no program to run; please choose Adobe DNG Converter.app",
              TopBannerVariant::warning, seconds(2)}}));
    EXPECT_FALSE(store().values.contains(settings::kDngConverterPath));

    m_platform.fileDialog->nextDirectory = bundle + "/Contents/MacOS";
    waitForTask(converter().selectPath());
    const QString executable = bundle + "/Contents/MacOS/Adobe DNG Converter";
    EXPECT_EQ(store().values.value(settings::kDngConverterPath).toString(), executable);
    EXPECT_EQ(converter().status(), DngConverterStatus::available);
    EXPECT_EQ(converter().path(), executable);
    EXPECT_EQ(m_platform.fileDialog->directoryRequests.last(), std::nullopt);

    // A store that cannot be written gives the error notice.
    store().failing = true;
    m_platform.fileDialog->nextDirectory = bundle;
    waitForTask(converter().selectPath());
    EXPECT_EQ(notices().last(), (Notice{"Failed to set path: preference store unavailable",
                                        TopBannerVariant::error, seconds(2)}));
}

TEST_F(ConverterStatusTest, ElsewhereTheConverterIsChosenAsAFile)
{
    converter().setConverterPlatform(kLinux);
    const QString wrapper = writeScript("dng-converter", testing::kStandInConverterScript);

    // Cancelled: nothing stored.
    waitForTask(converter().selectPath());
    EXPECT_FALSE(store().values.contains(settings::kDngConverterPath));

    m_platform.fileDialog->nextFile = wrapper;
    waitForTask(converter().selectPath());
    EXPECT_EQ(m_platform.fileDialog->fileRequestStarts,
              QList<std::optional<QString>>({std::nullopt, std::nullopt}));
    EXPECT_TRUE(m_platform.fileDialog->directoryRequests.isEmpty());
    EXPECT_EQ(store().values.value(settings::kDngConverterPath).toString(), wrapper);
    EXPECT_EQ(converter().status(), DngConverterStatus::available);
    EXPECT_EQ(m_recorder->messages(), QStringList());
}

TEST_F(ConverterStatusTest, TheMirrorLinkIsReadWithAnEmptyDefault)
{
    converter().loadMirrorUrl();
    EXPECT_EQ(converter().mirrorUrl(), "");
    store().values.insert(settings::kDngMirrorBaidu, QString("https://example.org/share?pwd=1"));
    converter().loadMirrorUrl();
    EXPECT_EQ(converter().mirrorUrl(), "https://example.org/share?pwd=1");
    converter().requestDownloadGuide();
    EXPECT_EQ(m_recorder->downloadGuides, 1);
}

} // namespace
} // namespace velto

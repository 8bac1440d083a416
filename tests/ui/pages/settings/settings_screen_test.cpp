// The settings page in the window: the converter section, the output location and the
// language.

#include "core_services.h"
#include "dialogs/dng_install_dialog.h"
#include "pages/files/output_location_field.h"
#include "pages/settings/language_field.h"
#include "pages/settings/settings_screen.h"
#include "support/app_window_fixture.h"
#include "support/dng_writer.h"
#include "support/printers.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QMenu>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

namespace velto {
namespace {

class SettingsScreenTest : public testing::AppWindowFixture {
protected:
    void SetUp() override
    {
        AppWindowFixture::SetUp();
        m_screen->selectNavigationItem(1);
        m_page = find<SettingsScreen>("settingsScreen");
        ASSERT_TRUE(m_page && m_page->isVisible());
    }

    QRadioButton* radio(const char* name) const { return find<QRadioButton>(name); }
    LanguageField* languageField() const { return m_window.findChild<LanguageField*>(); }
    QStringList menuTexts() const
    {
        QStringList texts;
        for (const QAction* action : languageField()->menu()->actions())
            texts << action->text() + (action->isChecked() ? "*" : "");
        return texts;
    }

    SettingsScreen* m_page = nullptr;
};

TEST_F(SettingsScreenTest, WithNothingStoredItShowsTheDefaults)
{
    EXPECT_EQ(text("settingsTitle"), "Settings");
    EXPECT_TRUE(radio("outputSourceChoice")->isChecked());
    EXPECT_EQ(text("outputStatus"), "Current mode: same as source directory");
    EXPECT_FALSE(button("selectOutputDirectory")->isVisible());
    EXPECT_EQ(languageField()->label(), "System Default");
    EXPECT_EQ(languageField()->width(), 240);
    EXPECT_EQ(menuTexts(), QStringList({"System Default*", "简体中文", "繁體中文", "English"}));
}

TEST_F(SettingsScreenTest, TheConverterSectionFollowsTheMainScreensDetectionLive)
{
    EXPECT_EQ(text("converterStatus"), "Not detected");
    EXPECT_TRUE(find<QLabel>("converterStatus")->styleSheet().contains("#ef4444"));
    EXPECT_EQ(text("converterVersion"), "Version: -");
    EXPECT_EQ(text("converterPath"), "Path: -");
    EXPECT_FALSE(find<QLabel>("converterError")->isVisible());

    // A detection that fails inside the resolver: unknown, in grey, with its error.
    m_fake.preferences->failing = true;
    workflow().converter().detect();
    EXPECT_EQ(text("converterStatus"), "Unknown");
    EXPECT_TRUE(find<QLabel>("converterStatus")->styleSheet().contains("#6b7280"));
    EXPECT_TRUE(find<QLabel>("converterError")->isVisible());
    EXPECT_EQ(text("converterError"), "Detection failed: preference store unavailable");
    m_fake.preferences->failing = false;

    // A bundle with its version, found where the environment points.
    const QString executable = testing::writeStandInConverterBundle(m_dir.path(), "17.1");
    ASSERT_FALSE(executable.isEmpty());
    m_environment.set("DNG_CONVERTER_PATH", executable.toUtf8());
    workflow().converter().detect();
    EXPECT_EQ(text("converterStatus"), "Available");
    EXPECT_TRUE(find<QLabel>("converterStatus")->styleSheet().contains("#10b981"));
    EXPECT_EQ(text("converterVersion"), "Version: 17.1");
    EXPECT_EQ(text("converterPath"), "Path: " + executable);
    // The error stays until the install dialog's re-detection clears it.
    EXPECT_TRUE(find<QLabel>("converterError")->isVisible());
}

TEST_F(SettingsScreenTest, ReDetectIsBusyUntilBothDetectionsEndThenReportsTheStatus)
{
    click("settingsRedetect");
    EXPECT_TRUE(m_page->isDetecting());
    EXPECT_FALSE(button("settingsRedetect")->isEnabled());
    EXPECT_EQ(button("settingsRedetect")->text(), "Detecting…");
    click("settingsRedetect");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_page->isDetecting(); }, 5000));
    EXPECT_EQ(button("settingsRedetect")->text(), "Re-detect");
    EXPECT_EQ(banner(),
              "Still not detected. Please ensure it is installed or try selecting the path.");
    // The main screen's detection asked for the converter, once.
    EXPECT_EQ(m_window.findChildren<DngInstallDialog*>().size(), 1);
    find<DngInstallDialog>("dngInstallDialog")->close();

    installStandInConverter();
    click("settingsRedetect");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_page->isDetecting(); }, 5000));
    EXPECT_EQ(banner(), "Adobe DNG Converter detected");
    EXPECT_EQ(text("converterStatus"), "Available");

    // Left while it runs: it ends without a banner.
    TopBannerHost::of(m_screen)->closeCurrent();
    click("settingsRedetect");
    m_screen->selectNavigationItem(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_page->isDetecting(); }, 5000));
    EXPECT_EQ(banner(), "");
}

TEST_F(SettingsScreenTest, SelectPathReportsFromAFreshDetection)
{
    // Cancelled: nothing to report.
    click("settingsSelectPath");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_page->isSelectingPath(); }, 5000));
    EXPECT_EQ(banner(), "");

    m_fake.fileDialog->nextFile = m_dir.filePath("missing");
    click("settingsSelectPath");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_page->isSelectingPath(); }, 5000));
    EXPECT_EQ(banner(), "Selected path invalid or not detected. Please select the .app or its "
                        "executable and retry.");

    const QString converter = installStandInConverter();
    m_environment.unset("DNG_CONVERTER_PATH");
    m_fake.fileDialog->nextFile = converter;
    click("settingsSelectPath");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_page->isSelectingPath(); }, 5000));
    EXPECT_EQ(banner(), "Path set successfully, Adobe DNG Converter detected");
    EXPECT_EQ(button("settingsSelectPath")->text(), "Select Path");
    EXPECT_EQ(text("converterPath"), "Path: " + converter);
}

TEST_F(SettingsScreenTest, TheOutputSectionStoresTheDirectoryThenTheModeAndClears)
{
    QStringList& writes = m_fake.preferences->writes;
    writes.clear();
    radio("outputCustomChoice")->click();
    EXPECT_EQ(writes,
              QStringList({settings::kOutputCustomDirectory, settings::kOutputLocationMode}))
        << "the folder as it was (none), then the mode";
    EXPECT_EQ(m_fake.preferences->values.value(settings::kOutputLocationMode), "custom");
    EXPECT_EQ(text("outputStatus"), "Current directory: -");
    EXPECT_TRUE(button("selectOutputDirectory")->isVisible());
    EXPECT_FALSE(button("clearOutputDirectory")->isEnabled());

    // Cancelled: nothing stored, nothing said.
    writes.clear();
    click("selectOutputDirectory");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return button("selectOutputDirectory")->isEnabled(); }, 5000));
    EXPECT_TRUE(writes.isEmpty());
    EXPECT_EQ(banner(), "");

    const QString folder = m_dir.filePath("out");
    m_fake.fileDialog->nextDirectory = folder;
    click("selectOutputDirectory");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !banner().isEmpty(); }, 5000));
    EXPECT_EQ(writes,
              QStringList({settings::kOutputCustomDirectory, settings::kOutputLocationMode}));
    EXPECT_EQ(banner(), "Output directory updated");
    EXPECT_EQ(text("outputStatus"), "Current directory: " + folder);
    EXPECT_TRUE(button("clearOutputDirectory")->isEnabled());
    EXPECT_EQ(m_app->services().settings.getOutputLocation().customFolder(), folder);

    // "清除": the directory goes, the mode stays, and outputs go beside their sources.
    writes.clear();
    TopBannerHost::of(m_screen)->closeCurrent();
    click("clearOutputDirectory");
    EXPECT_EQ(writes,
              QStringList({settings::kOutputCustomDirectory, settings::kOutputLocationMode}));
    EXPECT_FALSE(m_fake.preferences->values.contains(settings::kOutputCustomDirectory));
    EXPECT_EQ(banner(), "Output directory updated");
    EXPECT_TRUE(radio("outputCustomChoice")->isChecked());
    EXPECT_EQ(text("outputStatus"), "Current directory: -");
    EXPECT_FALSE(button("clearOutputDirectory")->isEnabled());
    EXPECT_EQ(m_app->services().settings.getOutputLocation().customFolder(), std::nullopt);

    radio("outputSourceChoice")->click();
    EXPECT_EQ(m_fake.preferences->values.value(settings::kOutputLocationMode), "source");
    EXPECT_FALSE(button("selectOutputDirectory")->isVisible());
}

TEST_F(SettingsScreenTest, TheFileTablesOutputFieldShowsWhatThePageStored)
{
    const QString photo = m_dir.filePath("card/IMG_1.dng");
    QDir().mkpath(m_dir.filePath("card"));
    ASSERT_TRUE(testing::writeTestDng(photo));
    const QString folder = m_dir.filePath("out");
    m_fake.fileDialog->nextFiles = {photo};
    QSignalSpy reads(&workflow().intake(), &FileIntake::readsFinished);
    m_screen->selectNavigationItem(0);
    click("pickFilesButton");
    ASSERT_TRUE(reads.wait(60000));

    // Chosen in the table's field first, then changed on the settings page.
    m_fake.fileDialog->nextDirectory = folder;
    auto* field = find<OutputLocationField>("outputLocationField");
    QTest::mouseClick(field, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->pathText() == folder; }, 5000));
    m_screen->selectNavigationItem(1);
    radio("outputSourceChoice")->click();
    m_screen->selectNavigationItem(0);
    EXPECT_EQ(field->pathText(), m_dir.filePath("card"));
}

TEST_F(SettingsScreenTest, ChoosingALanguageReRendersThePageAtOnce)
{
    languageField()->menu()->actions().at(2)->trigger();
    EXPECT_EQ(m_fake.preferences->values.value(settings::kLocaleOverride), "zh_Hant");
    EXPECT_EQ(text("settingsTitle"), "設定");
    EXPECT_EQ(languageField()->label(), "繁體中文");
    EXPECT_EQ(menuTexts(), QStringList({"跟隨系統", "简体中文", "繁體中文*", "English"}));
    EXPECT_EQ(radio("outputSourceChoice")->text(), "與來源檔案同目錄");
    EXPECT_EQ(text("converterStatus"), "未偵測到");

    languageField()->menu()->actions().at(1)->trigger();
    EXPECT_EQ(menuTexts(), QStringList({"跟随系统", "简体中文*", "繁體中文", "English"}));
}

TEST_F(SettingsScreenTest, AnUnknownStoredLanguageShowsTheSystemDefaultAndMarksNothing)
{
    m_fake.preferences->values.insert(settings::kLocaleOverride, QString("fr"));
    m_screen->selectNavigationItem(0);
    m_screen->selectNavigationItem(1);
    EXPECT_EQ(languageField()->label(), "System Default");
    EXPECT_EQ(menuTexts(), QStringList({"System Default", "简体中文", "繁體中文", "English"}));
}

TEST_F(SettingsScreenTest, AShortWindowScrollsThePage)
{
    m_window.setMinimumSize(0, 0);
    m_window.resize(1280, 400);
    QCoreApplication::processEvents();
    auto* scroll = find<QScrollArea>("settingsScroll");
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(scroll->widget()->isAncestorOf(find("languageField")));
}

} // namespace
} // namespace velto

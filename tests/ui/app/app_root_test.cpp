#include "app/main_screen.h"
#include "app/velto_studio_app.h"
#include "l10n/app_localizations.h"
#include "pages/settings/language_field.h"
#include "settings/qt_preference_store.h"
#include "settings/settings_keys.h"
#include "support/fake_platform.h"
#include "support/printers.h"
#include "workflow/workflow.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QTemporaryDir>

namespace velto {
namespace {

const QString kEnglish = QStringLiteral("EXIF Editor");
const QString kSimplified = QStringLiteral("EXIF编辑器");
const QString kTraditional = QStringLiteral("EXIF編輯器");

class AppRootTest : public ::testing::Test {
protected:
    // Starts the application and lets the deferred read of the stored language run.
    VeltoStudioApp* start(QStringList systemLanguages)
    {
        VeltoStudioApp* app =
            runApp(m_fake.platform, m_window,
                   [languages = std::move(systemLanguages)] { return languages; });
        m_firstTitle = shownTitle();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return app;
    }

    // The application title of the language the sidebar is shown in.
    QString shownTitle() const
    {
        const QString label = m_window.findChild<QAbstractButton*>("sidebarItem0")->text();
        if (label == "相机色彩匹配")
            return kSimplified;
        if (label == "相機色彩匹配")
            return kTraditional;
        return label == "Camera Profile Matching" ? kEnglish : "unexpected: " + label;
    }

    // A second run of the application, on `platform` in `window`, over a copy of the
    // settings file the first one stored in.
    static void restartOverACopyOf(const QString& settings, testing::FakePlatform& platform,
                                   QMainWindow& window)
    {
        const QString copy = settings + QStringLiteral(".restarted");
        ASSERT_TRUE(QFile::copy(settings, copy));
        platform.platform.registerPreferences(
            [copy] { return std::make_unique<QtPreferenceStore>(copy); });
        runApp(platform.platform, window, [] { return QStringList{"en-US"}; });
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    LanguageField* languageField() const { return m_window.findChild<LanguageField*>(); }

    // Picks entry `index` of the settings page's language menu.
    void chooseLanguage(int index) { languageField()->menu()->actions().at(index)->trigger(); }

    testing::FakePlatform m_fake;
    QMainWindow m_window;
    QString m_firstTitle;
};

struct StartCase : testing::NamedCase<StartCase> {
    std::optional<QString> stored; // none: nothing stored
    bool storeFails;
    QStringList system;
    QString title;
};

const StartCase kStartCases[] = {
    {"NothingStoredTraditionalSystem", std::nullopt, false, {"zh-Hant-TW"}, kTraditional},
    {"SystemOnFrenchSystem", "system", false, {"fr-FR"}, kEnglish},
    {"EnglishOnChineseSystem", "en", false, {"zh-Hans-CN"}, kEnglish},
    {"TraditionalOnSimplifiedSystem", "zh_Hant", false, {"zh-Hans-CN"}, kTraditional},
    {"ChineseOnEnglishSystem", "zh", false, {"en-US"}, kSimplified},
    {"UnknownValueFallsBackToEnglish", "fr", false, {"zh-Hans-CN"}, kEnglish},
    {"FailingStoreKeepsSystemLanguage", "en", true, {"zh-Hant-TW"}, kTraditional},
};

class AppRootStart : public AppRootTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(AppRootStart, ShowsTheStoredOrSystemLanguage)
{
    const StartCase& c = GetParam();
    if (c.stored)
        m_fake.preferences->values.insert(settings::kLocaleOverride, *c.stored);
    m_fake.preferences->failing = c.storeFails;

    VeltoStudioApp* app = start(c.system);

    EXPECT_EQ(shownTitle(), c.title);
    EXPECT_EQ(app->applicationTitle(), c.title);
    EXPECT_EQ(m_fake.windowGeometry->title, "Velto Studio");
}

INSTANTIATE_TEST_SUITE_P(Languages, AppRootStart, ::testing::ValuesIn(kStartCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppRootTest, FirstFrameFollowsTheSystemBeforeTheStoredLanguageIsRead)
{
    m_fake.preferences->values.insert(settings::kLocaleOverride, "zh_Hant");
    VeltoStudioApp* app = start({"en-US"});
    EXPECT_EQ(m_firstTitle, kEnglish);
    EXPECT_EQ(shownTitle(), kTraditional);
    EXPECT_EQ(app->locale(), AppLocale("zh", "Hant"));
}

TEST_F(AppRootTest, ChoosingALanguageStoresItAndRerendersAtOnce)
{
    VeltoStudioApp* app = start({"en-US"});
    m_fake.windowGeometry->calls.clear();

    chooseLanguage(2); // Traditional Chinese
    EXPECT_EQ(m_fake.preferences->values.value(settings::kLocaleOverride), "zh_Hant");
    EXPECT_EQ(shownTitle(), kTraditional);
    EXPECT_EQ(app->applicationTitle(), kTraditional);
    EXPECT_EQ(languageField()->label(), "繁體中文");
    // The window title is set anew on every rebuild and never follows the language.
    EXPECT_EQ(m_fake.windowGeometry->calls, QStringList{"setTitle Velto Studio"});

    chooseLanguage(0); // back to the system's language
    EXPECT_EQ(m_fake.preferences->values.value(settings::kLocaleOverride), "system");
    EXPECT_EQ(app->locale(), std::nullopt);
    EXPECT_EQ(shownTitle(), kEnglish);
}

TEST_F(AppRootTest, TheChosenLanguageSurvivesARestart)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    m_fake.platform.registerPreferences(
        [&] { return std::make_unique<QtPreferenceStore>(dir.filePath("settings.ini")); });
    start({"en-US"});
    chooseLanguage(2);
    EXPECT_EQ(shownTitle(), kTraditional);

    testing::FakePlatform restarted;
    QMainWindow window;
    restartOverACopyOf(dir.filePath("settings.ini"), restarted, window);
    EXPECT_EQ(window.findChild<QAbstractButton*>("sidebarItem0")->text(), "相機色彩匹配");
    EXPECT_EQ(window.findChild<LanguageField*>()->label(), "繁體中文");
}

TEST_F(AppRootTest, TheCameraAndTheSpeedSurviveARestart)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    m_fake.platform.registerPreferences(
        [&] { return std::make_unique<QtPreferenceStore>(dir.filePath("settings.ini")); });
    start({"en-US"});
    Workflow& workflow = m_window.findChild<MainScreen*>()->workflow();
    workflow.cameras().beginSelection();
    workflow.cameras().selectBrand("Nikon");
    workflow.cameras().selectModel("Z8");
    workflow.cameras().confirmSelection();
    workflow.run().setConcurrency(3);

    testing::FakePlatform restarted;
    QMainWindow window;
    restartOverACopyOf(dir.filePath("settings.ini"), restarted, window);
    EXPECT_EQ(window.findChild<QAbstractButton*>("globalCameraButton")->accessibleName(),
              "Nikon Z8");
    EXPECT_EQ(window.findChild<QLabel*>("processingSpeedValue")->text(), "3");
    EXPECT_EQ(window.findChild<MainScreen*>()->workflow().cameras().recentCameras(),
              QStringList{"Nikon Z8"});
}

TEST_F(AppRootTest, AChoiceThatCannotBeStoredChangesNothing)
{
    VeltoStudioApp* app = start({"en-US"});
    m_fake.preferences->failing = true;
    chooseLanguage(1);
    EXPECT_EQ(app->locale(), std::nullopt);
    EXPECT_EQ(shownTitle(), kEnglish);
}

TEST_F(AppRootTest, QtStandardTextsFollowTheLanguage)
{
    VeltoStudioApp* app = start({"en-US"});
    const auto cancel = [] {
        return QCoreApplication::translate("QPlatformTheme", "Cancel");
    };
    EXPECT_EQ(cancel(), "Cancel");

    app->setLocale(AppLocale("zh"));
    EXPECT_EQ(cancel(), "取消");
    app->setLocale(AppLocale("zh", "Hant"));
    EXPECT_EQ(cancel(), "取消");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Open"), "開啟");
    app->setLocale(AppLocale("en"));
    EXPECT_EQ(cancel(), "Cancel");
}

} // namespace
} // namespace velto

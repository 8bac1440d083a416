#include "settings/app_settings.h"
#include "settings/qt_preference_store.h"
#include "settings/settings_keys.h"
#include "support/fake_platform.h"
#include "support/printers.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace velto {
namespace {

using testing::FakePreferenceStore;

TEST(AppSettings, FreshStoreReadsDefaults)
{
    FakePreferenceStore store;
    const AppSettings settings(store);
    EXPECT_EQ(settings.getOutputLocationMode(), "source");
    EXPECT_EQ(settings.getCustomOutputDirectory(), std::nullopt);
    EXPECT_EQ(settings.getLocaleOverride(), "system");
}

TEST(AppSettings, SettersStoreTheirValueUnchanged)
{
    FakePreferenceStore store;
    AppSettings settings(store);
    settings.setOutputLocationMode("custom");
    settings.setCustomOutputDirectory("/Volumes/Card 1/out");
    settings.setLocaleOverride("zh_Hant");
    EXPECT_EQ(settings.getOutputLocationMode(), "custom");
    EXPECT_EQ(settings.getCustomOutputDirectory(), "/Volumes/Card 1/out");
    EXPECT_EQ(settings.getLocaleOverride(), "zh_Hant");

    // No validation: unknown texts go in and come back as they are.
    settings.setOutputLocationMode("Custom ");
    settings.setLocaleOverride("fr");
    EXPECT_EQ(settings.getOutputLocationMode(), "Custom ");
    EXPECT_EQ(settings.getLocaleOverride(), "fr");
    EXPECT_EQ(store.values.value(settings::kLocaleOverride), "fr");
}

TEST(AppSettings, EmptyOrClearedCustomDirectoryIsAbsentAndModeStays)
{
    FakePreferenceStore store;
    AppSettings settings(store);
    settings.setOutputLocationMode("custom");
    settings.setCustomOutputDirectory("");
    EXPECT_EQ(settings.getCustomOutputDirectory(), std::nullopt);

    settings.setCustomOutputDirectory("/out");
    settings.clearCustomOutputDirectory();
    EXPECT_EQ(settings.getCustomOutputDirectory(), std::nullopt);
    EXPECT_FALSE(store.values.contains(settings::kOutputCustomDirectory));
    EXPECT_EQ(settings.getOutputLocationMode(), "custom");
}

TEST(AppSettings, TheDialogFolderAndTheMirrorLinkHaveTheirDefaults)
{
    FakePreferenceStore store;
    AppSettings settings(store);
    EXPECT_EQ(settings.getDefaultDirectory(), std::nullopt);
    EXPECT_EQ(settings.getDngMirrorUrl(), "");
    settings.setDefaultDirectory("/Volumes/Card/DCIM");
    store.values.insert(settings::kDngMirrorBaidu, QString("https://example.org/m"));
    EXPECT_EQ(settings.getDefaultDirectory(), "/Volumes/Card/DCIM");
    EXPECT_EQ(settings.getDngMirrorUrl(), "https://example.org/m");
}

TEST(AppSettings, OnlyTheExactCustomModeWithAFolderMovesOutputs)
{
    const struct {
        const char* mode;
        std::optional<QString> directory;
        std::optional<QString> folder;
    } cases[] = {
        {"custom", "/out", "/out"},
        {"custom", std::nullopt, std::nullopt},
        {"Custom", "/out", std::nullopt},
        {"source", "/out", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ((OutputLocation{c.mode, c.directory}.customFolder()), c.folder);
    }
    FakePreferenceStore store;
    AppSettings settings(store);
    settings.setOutputLocationMode("custom");
    settings.setCustomOutputDirectory("/out");
    EXPECT_EQ(settings.getOutputLocation(), (OutputLocation{"custom", "/out"}));
}

TEST(AppSettings, StoreFailuresReachTheCaller)
{
    FakePreferenceStore store;
    store.failing = true;
    AppSettings settings(store);
    EXPECT_THROW(settings.getOutputLocationMode(), PreferenceStoreError);
    EXPECT_THROW(settings.getCustomOutputDirectory(), PreferenceStoreError);
    EXPECT_THROW(settings.getLocaleOverride(), PreferenceStoreError);
    EXPECT_THROW(settings.setOutputLocationMode("custom"), PreferenceStoreError);
    EXPECT_THROW(settings.setCustomOutputDirectory("/out"), PreferenceStoreError);
    EXPECT_THROW(settings.clearCustomOutputDirectory(), PreferenceStoreError);
    EXPECT_THROW(settings.setLocaleOverride("en"), PreferenceStoreError);
}

TEST(AppSettings, ValuesSurviveARestart)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("settings.ini");
    {
        QtPreferenceStore store(file);
        AppSettings settings(store);
        settings.setLocaleOverride("zh_Hant");
        EXPECT_EQ(settings.getLocaleOverride(), "zh_Hant");
        settings.setOutputLocationMode("custom");
        settings.setCustomOutputDirectory("/Users/me/Pictures/out, edited");
    }
    QtPreferenceStore reopened(file);
    const AppSettings settings(reopened);
    EXPECT_EQ(settings.getLocaleOverride(), "zh_Hant");
    EXPECT_EQ(settings.getOutputLocationMode(), "custom");
    EXPECT_EQ(settings.getCustomOutputDirectory(), "/Users/me/Pictures/out, edited");
}

} // namespace
} // namespace velto

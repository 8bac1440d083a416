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
    EXPECT_EQ(settings.getOutputLocation(), (OutputLocation{OutputMode::source, std::nullopt}));
    EXPECT_EQ(settings.getLocaleOverride(), "system");
}

TEST(AppSettings, TheOutputLocationIsStoredInItsTextFormFolderFirst)
{
    FakePreferenceStore store;
    AppSettings settings(store);
    settings.setOutputLocation({OutputMode::custom, "/Volumes/Card 1/out"});
    EXPECT_EQ(store.writes,
              QStringList({settings::kOutputCustomDirectory, settings::kOutputLocationMode}));
    EXPECT_EQ(store.values.value(settings::kOutputLocationMode), "custom");
    EXPECT_EQ(store.values.value(settings::kOutputCustomDirectory), "/Volumes/Card 1/out");
    EXPECT_EQ(settings.getOutputLocation(),
              (OutputLocation{OutputMode::custom, "/Volumes/Card 1/out"}));

    // Without a folder the stored one goes and the mode stays.
    settings.setOutputLocation({OutputMode::custom, std::nullopt});
    EXPECT_FALSE(store.values.contains(settings::kOutputCustomDirectory));
    EXPECT_EQ(settings.getOutputLocation(), (OutputLocation{OutputMode::custom, std::nullopt}));
    settings.setOutputLocation({OutputMode::source, std::nullopt});
    EXPECT_EQ(store.values.value(settings::kOutputLocationMode), "source");

    // Languages go in and come back as they are, unknown ones too.
    settings.setLocaleOverride("zh_Hant");
    EXPECT_EQ(settings.getLocaleOverride(), "zh_Hant");
    settings.setLocaleOverride("fr");
    EXPECT_EQ(settings.getLocaleOverride(), "fr");
    EXPECT_EQ(store.values.value(settings::kLocaleOverride), "fr");
}

TEST(AppSettings, OnlyTheExactCustomTextWithAFolderMovesOutputs)
{
    // Texts, with null for none, rather than optionals: GCC 12 warns falsely about an
    // optional inside a table of aggregates.
    const auto text = [](const char* value) {
        return value ? std::optional<QString>(value) : std::nullopt;
    };
    const struct {
        const char* mode;
        const char* directory;
        OutputMode readMode;
        const char* readDirectory;
        const char* folder;
    } cases[] = {
        {"custom", "/out", OutputMode::custom, "/out", "/out"},
        {"custom", nullptr, OutputMode::custom, nullptr, nullptr},
        {"custom", "", OutputMode::custom, nullptr, nullptr},
        {"Custom", "/out", OutputMode::source, "/out", nullptr},
        {"custom ", "/out", OutputMode::source, "/out", nullptr},
        {"source", "/out", OutputMode::source, "/out", nullptr},
        {nullptr, "/out", OutputMode::source, "/out", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode ? c.mode : "(none)");
        FakePreferenceStore store;
        if (c.mode)
            store.values.insert(settings::kOutputLocationMode, QString(c.mode));
        if (c.directory)
            store.values.insert(settings::kOutputCustomDirectory, QString(c.directory));
        const OutputLocation read = AppSettings(store).getOutputLocation();
        EXPECT_EQ(read, (OutputLocation{c.readMode, text(c.readDirectory)}));
        EXPECT_EQ(read.customFolder(), text(c.folder));
    }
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

TEST(AppSettings, StoreFailuresReachTheCaller)
{
    FakePreferenceStore store;
    store.failing = true;
    AppSettings settings(store);
    EXPECT_THROW(settings.getOutputLocation(), PreferenceStoreError);
    EXPECT_THROW(settings.getLocaleOverride(), PreferenceStoreError);
    EXPECT_THROW(settings.setOutputLocation({OutputMode::custom, "/out"}), PreferenceStoreError);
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
        settings.setOutputLocation({OutputMode::custom, "/Users/me/Pictures/out, edited"});
    }
    QtPreferenceStore reopened(file);
    const AppSettings settings(reopened);
    EXPECT_EQ(settings.getLocaleOverride(), "zh_Hant");
    EXPECT_EQ(settings.getOutputLocation(),
              (OutputLocation{OutputMode::custom, "/Users/me/Pictures/out, edited"}));
}

} // namespace
} // namespace velto

#include "exiftool/exiftool_locator.h"
#include "settings/settings_keys.h"
#include "support/debug_log_capture.h"
#include "support/fake_platform.h"
#include "support/printers.h"
#include "support/scoped_environment.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace velto {
namespace {

// Paths are relative to a temporary folder. Files are created empty; "dir:" makes a
// folder and "dangling:" a symbolic link to nothing. The bundle's resources folder is
// "App.app/Contents/Resources".
struct LocatorCase : testing::NamedCase<LocatorCase> {
    QStringList files;
    const char* stored = nullptr;
    const char* environment = nullptr; // EXIFTOOL_PATH
    QStringList usualPaths;
    const char* path = ""; // PATH, folders separated by ":"
    const char* home = "home";
    const char* expected = nullptr;    // nullptr: the bare name "exiftool"
    const char* storedAfter = nullptr; // nullptr: nothing stored
    bool storeFails = false;
};

const char* const kRes = "App.app/Contents/Resources";

// clang-format off
const LocatorCase kLocatorCases[] = {
    {{"storedWinsOverEnvironment"}, {"a/exiftool", "b/exiftool"}, "a/exiftool", "b/exiftool", {}, "", "home", "a/exiftool", "a/exiftool"},
    {{"goneStoredPathFallsThrough"}, {"b/exiftool"}, "gone/exiftool", "b/exiftool", {}, "", "home", "b/exiftool", "b/exiftool"},
    {{"emptyStoredPathFallsThrough"}, {"b/exiftool"}, "", "b/exiftool", {}, "", "home", "b/exiftool", "b/exiftool"},
    {{"missingEnvironmentTargetFallsThrough"}, {"App.app/Contents/Resources/exiftool(-k)"}, nullptr, "missing/exiftool", {}, "", "home", "App.app/Contents/Resources/exiftool(-k)", "App.app/Contents/Resources/exiftool(-k)"},
    {{"bundlePrefersThePlainName"}, {"App.app/Contents/Resources/exiftool", "App.app/Contents/Resources/exiftool(-k)"}, nullptr, nullptr, {}, "", "home", "App.app/Contents/Resources/exiftool", "App.app/Contents/Resources/exiftool"},
    {{"bundleBeforeUsualPaths"}, {"App.app/Contents/Resources/exiftool", "usr/bin/exiftool"}, nullptr, nullptr, {"usr/bin/exiftool"}, "", "home", "App.app/Contents/Resources/exiftool", "App.app/Contents/Resources/exiftool"},
    {{"usualPathsInOrder"}, {"u2/exiftool", "p/exiftool"}, nullptr, nullptr, {"u1/exiftool", "u2/exiftool"}, "p", "home", "u2/exiftool", "u2/exiftool"},
    {{"pathFoldersInOrder"}, {"p2/exiftool", "p3/exiftool"}, nullptr, nullptr, {}, "p1::p2:p3", "home", "p2/exiftool", "p2/exiftool"},
    {{"folderNamedExiftoolIsSkipped"}, {"dir:p1/exiftool", "p2/exiftool"}, nullptr, nullptr, {}, "p1:p2", "home", "p2/exiftool", "p2/exiftool"},
    {{"danglingLinkIsSkipped"}, {"dangling:p1/exiftool", "p2/exiftool"}, nullptr, nullptr, {}, "p1:p2", "home", "p2/exiftool", "p2/exiftool"},
    {{"homeBinAfterPath"}, {"home/bin/exiftool"}, nullptr, nullptr, {}, "p1", "home", "home/bin/exiftool", "home/bin/exiftool"},
    {{"nothingFoundGivesTheBareName"}, {}, nullptr, nullptr, {"u1/exiftool"}, "p1", "home", nullptr, nullptr},
    {{"failingStoreStillFinds"}, {"b/exiftool"}, nullptr, "b/exiftool", {}, "", "home", "b/exiftool", nullptr, true},
};
// clang-format on

class ExifToolLocatorTest : public ::testing::TestWithParam<LocatorCase> {};

TEST_P(ExifToolLocatorTest, FindsTheFirstInOrderAndRemembersIt)
{
    const LocatorCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto at = [&](const QString& relative) {
        return dir.filePath(relative);
    };
    for (QString file : c.files) {
        if (file.startsWith("dir:")) {
            ASSERT_TRUE(QDir().mkpath(at(file.mid(4))));
            continue;
        }
        const bool dangling = file.startsWith("dangling:");
        if (dangling)
            file = file.mid(9);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(at(file)).path()));
        if (dangling) {
            ASSERT_TRUE(QFile::link(at("nowhere"), at(file)));
        } else {
            QFile created(at(file));
            ASSERT_TRUE(created.open(QIODevice::WriteOnly));
        }
    }

    testing::FakePreferenceStore store;
    if (c.stored)
        store.values.insert(settings::kExifToolPath, *c.stored ? at(c.stored) : QString());
    testing::ScopedEnvironment environment;
    if (c.environment)
        environment.set("EXIFTOOL_PATH", at(c.environment).toUtf8());
    else
        environment.unset("EXIFTOOL_PATH");
    QStringList pathFolders;
    for (const QString& folder : QString(c.path).split(u':'))
        pathFolders << (folder.isEmpty() ? QString() : at(folder));
    environment.set("PATH", pathFolders.join(u':').toUtf8());
    environment.set("HOME", at(c.home).toUtf8());

    QStringList usualPaths;
    for (const QString& usual : c.usualPaths)
        usualPaths << at(usual);
    ExifToolLocator locator(store, {at("App.app/Contents/MacOS/App"), usualPaths});
    store.failing = c.storeFails;

    testing::DebugLogCapture log;
    const QString found = locator.resolveExifToolPath();
    EXPECT_EQ(found, c.expected ? at(c.expected) : QString("exiftool"));
    EXPECT_EQ(log.contains("使用内置ExifTool: " + found), found.contains(kRes));

    store.failing = false;
    const QVariant storedAfter = store.values.value(settings::kExifToolPath);
    if (c.storedAfter) {
        EXPECT_EQ(storedAfter.toString(), at(c.storedAfter));
    } else if (!c.stored) {
        EXPECT_FALSE(storedAfter.isValid()) << storedAfter.toString().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Locations, ExifToolLocatorTest, ::testing::ValuesIn(kLocatorCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace velto

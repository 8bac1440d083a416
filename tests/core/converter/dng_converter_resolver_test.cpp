#include "converter/dng_converter_resolver.h"
#include "settings/settings_keys.h"
#include "support/fake_platform.h"
#include "support/printers.h"
#include "support/scoped_environment.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace velto {
namespace {

const char* const kDefault =
    "Applications/Adobe DNG Converter.app/Contents/MacOS/Adobe DNG Converter";
const char* const kDefaultPlist = "Applications/Adobe DNG Converter.app/Contents/Info.plist";
const char* const kYear =
    "Applications/Adobe DNG Converter 2024.app/Contents/MacOS/Adobe DNG Converter";
const char* const kYearPlist = "Applications/Adobe DNG Converter 2024.app/Contents/Info.plist";
const char* const kUser =
    "home/Applications/Adobe DNG Converter.app/Contents/MacOS/Adobe DNG Converter";
const char* const kUserYear =
    "home/Applications/Adobe DNG Converter 2024.app/Contents/MacOS/Adobe DNG Converter";
const char* const kWrapper = "opt/dng-converter";

QByteArray plist(const char* version)
{
    return QByteArray("<?xml version=\"1.0\"?>\n<plist><dict>\n<key>CFBundleName</key>"
                      "<string>Adobe DNG Converter</string>\n") +
           (version ? QByteArray("<key>CFBundleShortVersionString</key>\n\t<string>") + version +
                          "</string>\n"
                    : QByteArray()) +
           "</dict></plist>\n";
}

// A file of the test folder: empty unless given content; a content starting with "->" makes
// a symbolic link to that path of the test folder instead.
struct File {
    const char* path;
    QByteArray content = {};
};

class ConverterFolder {
public:
    ConverterFolder()
    {
        EXPECT_TRUE(m_dir.isValid());
        QDir().mkpath(at("Applications"));
        QDir().mkpath(at("home"));
    }

    QString at(const QString& relative) const { return m_dir.filePath(relative); }

    void create(const File& file) const
    {
        const QString path = at(file.path);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        if (file.content.startsWith("->")) {
            ASSERT_TRUE(QFile::link(at(QString::fromUtf8(file.content.mid(2))), path));
            return;
        }
        QFile created(path);
        ASSERT_TRUE(created.open(QIODevice::WriteOnly));
        created.write(file.content);
    }

private:
    QTemporaryDir m_dir;
};

struct ResolverCase : testing::NamedCase<ResolverCase> {
    QList<File> files;
    const char* stored = nullptr;      // relative; "" stores the empty text
    const char* environment = nullptr; // DNG_CONVERTER_PATH, relative
    bool homeSet = true;
    bool storeFails = false;
    DngConverterStatus status = DngConverterStatus::available;
    const char* path = nullptr;
    const char* version = nullptr;
    const char* storedAfter = nullptr; // nullptr: as before
};

// clang-format off
const ResolverCase kResolverCases[] = {
    {{"emptyStoredPathUsesTheEnvironment"}, {{kWrapper}}, "", kWrapper, true, false, DngConverterStatus::available, kWrapper, nullptr, kWrapper},
    {{"staleStoredPathIgnoresTheEnvironment"}, {{kWrapper}}, "gone/dng", kWrapper, true, false, DngConverterStatus::unavailable, nullptr, nullptr, "gone/dng"},
    {{"storedBundleDirectoryIsNoFile"}, {{kDefault}}, "Applications/Adobe DNG Converter.app", nullptr, true, false, DngConverterStatus::available, kDefault, nullptr, kDefault},
    {{"bundleNameWithAYearIsFoundByTheListing"}, {{kYear}, {kYearPlist, plist("16.4")}}, nullptr, nullptr, true, false, DngConverterStatus::available, kYear, "16.4", kYear},
    {{"perUserInstallUnderTheStandardName"}, {{kUser}}, nullptr, nullptr, true, false, DngConverterStatus::available, kUser, nullptr, kUser},
    {{"perUserInstallUnderAnotherNameIsNotFound"}, {{kUserYear}}, nullptr, nullptr, true, false, DngConverterStatus::unavailable},
    {{"symbolicLinkInTheListingIsNotFollowed"}, {{"elsewhere/Adobe DNG Converter.app/Contents/MacOS/Adobe DNG Converter"}, {"Applications/Adobe DNG Converter 7.app", "->elsewhere/Adobe DNG Converter.app"}}, nullptr, nullptr, true, false, DngConverterStatus::unavailable},
    {{"homeUnsetSkipsThePerUserInstall"}, {{kUser}}, nullptr, nullptr, false, false, DngConverterStatus::unavailable},
    {{"plistWithoutTheKeyKeepsTheStoredVersion"}, {{kDefault}, {kDefaultPlist, plist(nullptr)}}, nullptr, nullptr, true, false, DngConverterStatus::available, kDefault, nullptr, kDefault},
    {{"plistWithABlankVersion"}, {{kDefault}, {kDefaultPlist, plist(" \t ")}}, nullptr, nullptr, true, false, DngConverterStatus::available, kDefault, nullptr, kDefault},
    {{"plistVersionIsTrimmed"}, {{kDefault}, {kDefaultPlist, plist("\n 17.0.1 ")}}, nullptr, nullptr, true, false, DngConverterStatus::available, kDefault, "17.0.1", kDefault},
    {{"binaryPlistHasNoVersion"}, {{kDefault}, {kDefaultPlist, QByteArray("bplist00\xff\xfe", 10)}}, nullptr, nullptr, true, false, DngConverterStatus::available, kDefault, nullptr, kDefault},
    {{"wrapperOutsideABundleHasNoVersion"}, {{kWrapper}}, kWrapper, nullptr, true, false, DngConverterStatus::available, kWrapper, nullptr, kWrapper},
    {{"nothingInstalled"}, {}, nullptr, nullptr, true, false, DngConverterStatus::unavailable},
    {{"storeFailureIsUnknown"}, {{kDefault}}, nullptr, nullptr, true, true, DngConverterStatus::unknown},
};
// clang-format on

class DngConverterResolverTest : public ::testing::TestWithParam<ResolverCase> {};

TEST_P(DngConverterResolverTest, DetectsTheCurrentPathThenScans)
{
    const ResolverCase& c = GetParam();
    ConverterFolder folder;
    for (const File& file : c.files)
        folder.create(file);
    testing::FakePreferenceStore store;
    const QString earlierVersion = "15.0";
    store.values.insert(settings::kDngConverterVersion, earlierVersion);
    if (c.stored)
        store.values.insert(settings::kDngConverterPath, *c.stored ? folder.at(c.stored) : "");
    testing::ScopedEnvironment environment;
    if (c.environment)
        environment.set("DNG_CONVERTER_PATH", folder.at(c.environment).toUtf8());
    else
        environment.unset("DNG_CONVERTER_PATH");
    if (c.homeSet)
        environment.set("HOME", folder.at("home").toUtf8());
    else
        environment.unset("HOME");
    store.failing = c.storeFails;

    DngConverterResolver resolver(store, folder.at("Applications"));
    const DngConverterDetectResult result = resolver.detect();

    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.path, c.path ? std::optional(folder.at(c.path)) : std::nullopt);
    EXPECT_EQ(result.version, c.version ? std::optional(QString(c.version)) : std::nullopt);
    EXPECT_EQ(result.error.has_value(), c.status == DngConverterStatus::unknown);
    store.failing = false;
    if (c.storedAfter) {
        EXPECT_EQ(store.values.value(settings::kDngConverterPath).toString(),
                  folder.at(c.storedAfter));
    }
    EXPECT_EQ(store.values.value(settings::kDngConverterVersion).toString(),
              c.version ? QString(c.version) : earlierVersion);
}

INSTANTIATE_TEST_SUITE_P(Installs, DngConverterResolverTest, ::testing::ValuesIn(kResolverCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DngConverterResolver, AnEnvironmentPathOnceFoundIsStoredAndPreferred)
{
    ConverterFolder folder;
    folder.create({kWrapper});
    folder.create({"opt/other-converter"});
    testing::FakePreferenceStore store;
    testing::ScopedEnvironment environment;
    environment.set("DNG_CONVERTER_PATH", folder.at(kWrapper).toUtf8());
    DngConverterResolver resolver(store, folder.at("Applications"));

    EXPECT_EQ(resolver.detect().path, folder.at(kWrapper));
    EXPECT_EQ(store.values.value(settings::kDngConverterPath).toString(), folder.at(kWrapper));
    environment.set("DNG_CONVERTER_PATH", folder.at("opt/other-converter").toUtf8());
    EXPECT_EQ(resolver.getCurrentPath(), folder.at(kWrapper));
    EXPECT_EQ(resolver.detect().path, folder.at(kWrapper));
}

TEST(DngConverterResolver, AConverterRemovedAfterDetectionIsUnavailableAndStaysStored)
{
    ConverterFolder folder;
    folder.create({kDefault});
    testing::FakePreferenceStore store;
    testing::ScopedEnvironment environment;
    environment.unset("DNG_CONVERTER_PATH");
    DngConverterResolver resolver(store, folder.at("Applications"));
    EXPECT_EQ(resolver.detect().status, DngConverterStatus::available);

    ASSERT_TRUE(QFile::remove(folder.at(kDefault)));
    EXPECT_EQ(resolver.detect(),
              (DngConverterDetectResult{DngConverterStatus::unavailable, std::nullopt, std::nullopt,
                                        std::nullopt}));
    EXPECT_EQ(store.values.value(settings::kDngConverterPath).toString(), folder.at(kDefault));
    EXPECT_EQ(resolver.getCurrentPath(), folder.at(kDefault));
}

TEST(DngConverterResolver, CustomPathIsStoredUnchangedAndStoreFailuresReachTheCaller)
{
    testing::FakePreferenceStore store;
    DngConverterResolver resolver(store, "/nonexistent/Applications");
    resolver.setCustomPath(" not checked ");
    EXPECT_EQ(store.values.value(settings::kDngConverterPath).toString(), " not checked ");
    EXPECT_EQ(resolver.getCurrentPath(), " not checked ");
    store.failing = true;
    EXPECT_THROW(resolver.setCustomPath("/x"), PreferenceStoreError);
    EXPECT_THROW(resolver.getCurrentPath(), PreferenceStoreError);
}

TEST(ConverterPath, ABundleOrItsMacOsFolderLeadsToTheExecutable)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/Applications/Adobe DNG Converter.app",
         "/Applications/Adobe DNG Converter.app/Contents/MacOS/Adobe DNG Converter"},
        {"/Applications/Adobe DNG Converter.app/Contents/MacOS",
         "/Applications/Adobe DNG Converter.app/Contents/MacOS/Adobe DNG Converter"},
        {"/Users/me/Tools/Other.app",
         "/Users/me/Tools/Other.app/Contents/MacOS/Adobe DNG Converter"},
        {"/opt/dng/bin", "/opt/dng/bin"},
        {"/Applications/Adobe DNG Converter.app/", "/Applications/Adobe DNG Converter.app/"},
    };
    for (const auto& [chosen, executable] : cases)
        EXPECT_EQ(DngConverterResolver::executableFor(chosen), executable) << chosen;
}

} // namespace
} // namespace velto

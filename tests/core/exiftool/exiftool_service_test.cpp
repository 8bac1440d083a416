#include "exiftool/exiftool_service.h"
#include "settings/settings_keys.h"
#include "support/debug_log_capture.h"
#include "support/dng_writer.h"
#include "support/exiftool_fixture.h"
#include "support/file_contents.h"
#include "support/printers.h"
#include "support/scoped_environment.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace velto {
namespace {

using testing::waitForTask;

class ExifToolServiceTest : public testing::ExifToolFixture {
protected:
    QJsonObject read(const QString& file) { return waitForTask(m_service.readExif(file)).tags; }

    StepOutcome write(ExifToolClient& client, const QString& dng,
                      const CameraIdentity& identity = {"SONY", "ILCE-7RM5", "Sony ILCE-7RM5"})
    {
        return waitForTask(ExifToolService::writeDngExif(client, dng, identity,
                                                         {{"Camera Model Name", identity.model}}));
    }

    ExifToolService m_service{m_locator};
};

TEST_F(ExifToolServiceTest, WriteThenReadBackGivesTheTargetCamera)
{
    const QString temp = path("IMG_1_temp.dng");
    ASSERT_TRUE(testing::writeTestDng(temp));
    const QDateTime modified = QFileInfo(temp).lastModified();

    ExifToolClient client(m_locator);
    EXPECT_EQ(write(client, temp), StepOutcome::done());

    const QJsonObject exif = read(temp);
    EXPECT_EQ(exif.value("Make").toString(), "SONY");
    EXPECT_EQ(exif.value("Model").toString(), "ILCE-7RM5");
    EXPECT_EQ(exif.value("UniqueCameraModel").toString(), "Sony ILCE-7RM5");
    EXPECT_EQ(exif.value("FileType").toString(), "DNG");
    EXPECT_EQ(ExifToolService::lensOf(exif), "RF24-70mm F2.8 L IS USM");
    EXPECT_EQ(QFileInfo(temp).lastModified().toSecsSinceEpoch(), modified.toSecsSinceEpoch());
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"IMG_1_temp.dng"})
        << "written in place, no backup copy";

    // The same camera written again leaves the file unchanged, which is what was asked.
    EXPECT_EQ(write(client, temp), StepOutcome::done());
    waitForTask(client.dispose());
}

TEST(ExifToolWriteArguments, AreSentInOrderWithAnAbsolutePathLast)
{
    const QString relative = "-o.dng";
    EXPECT_EQ(ExifToolService::writeArguments(relative, {"SONY", "ILCE-7RM5", "Sony ILCE-7RM5"},
                                              {{"Camera Model Name", "ILCE-7RM5"}}),
              QStringList({"-m", "-overwrite_original", "-P", "-exif:Make=SONY",
                           "-exif:Model=ILCE-7RM5", "-exif:UniqueCameraModel=Sony ILCE-7RM5",
                           "-Camera Model Name=ILCE-7RM5", QDir::current().filePath(relative)}));
}

TEST_F(ExifToolServiceTest, AFileExifToolCannotWriteFailsWithExifToolsOwnWords)
{
    struct Case {
        const char* name;
        QByteArray content; // empty: no file at all
        const char* reason;
    } const cases[] = {
        {"notADng", "this is not an image",
         "ExifTool did not update the file: Error: Not a valid DNG (looks more like a TXT) - "},
        {"missing", {}, "no such file: "},
    };
    ExifToolClient client(m_locator);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString temp = path(QString(c.name) + "_temp.dng");
        if (!c.content.isEmpty()) {
            QFile file(temp);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        testing::DebugLogCapture log;
        const StepOutcome outcome = write(client, temp);
        ASSERT_FALSE(outcome.succeeded());
        EXPECT_EQ(*outcome.failure, QString::fromUtf8(c.reason) + temp);
        EXPECT_TRUE(log.contains("writeDngExif 失败: " + *outcome.failure));
        EXPECT_EQ(QFile::exists(temp), !c.content.isEmpty());
    }
    waitForTask(client.dispose());
}

TEST_F(ExifToolServiceTest, AnExifToolThatDiesMidBatchFailsTheWrite)
{
    m_store.values.insert(settings::kExifToolPath,
                          writeScript("dying-exiftool", "read -r line\nexit 1\n"));
    const QString temp = path("IMG_2_temp.dng");
    ASSERT_TRUE(testing::writeTestDng(temp));
    ExifToolClient client(m_locator);
    EXPECT_TRUE(
        write(client, temp).failure->startsWith("ExifTool ended before finishing the write"));
    EXPECT_TRUE(QFile::exists(temp));
    waitForTask(client.dispose());
}

TEST_F(ExifToolServiceTest, AwkwardFileNamesAreWrittenAndNothingElseIsTouched)
{
    // The last name cannot travel in ExifTool's argument stream ("$" with a line break): it
    // goes on a command line of its own.
    const char* const names[] = {
        " lead.dng",         "#1.dng",        "-o.dng",
        "cr\r.dng",          "lf\ndecoy.dng", "a=b.dng",
        "with  spaces .dng", "中文.dng",      "αβγ α7 IV.dng",
        "$x\ndecoy @y.dng",
    };
    // A relative name after a line break would name this file in ExifTool's folder.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    ASSERT_TRUE(testing::writeTestDng(path("decoy.dng"), {.make = "Decoy"}));
    const QByteArray decoy = testing::fileDigest(path("decoy.dng"));

    ExifToolClient client(m_locator);
    for (const char* name : names) {
        SCOPED_TRACE(QString(name).replace('\n', "\\n").replace('\r', "\\r").toStdString());
        const QString dng = path(QString::fromUtf8(name));
        ASSERT_TRUE(testing::writeTestDng(dng));
        const StepOutcome outcome = write(client, dng);
        EXPECT_TRUE(outcome.succeeded()) << outcome.failure.value_or("").toStdString();
        EXPECT_EQ(ExifToolService::cameraMakeOf(read(dng)), "SONY");
    }
    waitForTask(client.dispose());
    QDir::setCurrent(previous);
    EXPECT_EQ(testing::fileDigest(path("decoy.dng")), decoy);
    // The files written and the decoy: nothing else was created.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), std::size(names) + 1)
        << QDir(m_dir.path()).entryList(QDir::Files).join(", ").toStdString();
}

TEST_F(ExifToolServiceTest, ReadsTheSummaryOfAPhoto)
{
    const QString photo = path("-photo with spaces.dng");
    ASSERT_TRUE(testing::writeTestDng(photo, {.make = "NIKON CORPORATION",
                                              .model = "NIKON Z 8",
                                              .lensModel = "",
                                              .dateTimeOriginal = "2025:01:02 03:04:05"}));
    const QJsonObject exif = read(photo);
    EXPECT_EQ(ExifToolService::cameraMakeOf(exif), "NIKON CORPORATION");
    EXPECT_EQ(ExifToolService::cameraModelOf(exif), "NIKON Z 8");
    EXPECT_EQ(ExifToolService::lensOf(exif), std::nullopt);
    EXPECT_EQ(ExifToolService::dateTimeOf(exif), "2025:01:02 03:04:05");
}

TEST_F(ExifToolServiceTest, WhatCannotBeReadGivesAnEmptySummaryAndWhy)
{
    QFile noise(path("noise.CR3"));
    ASSERT_TRUE(noise.open(QIODevice::WriteOnly));
    // Binary bytes that no format recognises (plain text would be read as a text file).
    for (int round = 0; round < 2; ++round) {
        for (int byte = 0; byte < 256; ++byte)
            noise.putChar(char(byte));
    }
    noise.close();
    {
        testing::DebugLogCapture log;
        const ExifToolService::ExifRead noiseRead =
            waitForTask(m_service.readExif(path("noise.CR3")));
        EXPECT_TRUE(noiseRead.tags.isEmpty());
        EXPECT_TRUE(noiseRead.error);
        noiseRead.logFailure();
        EXPECT_TRUE(log.contains("读取EXIF数据失败: ExifTool执行失败: "));
        for (const auto& value :
             {ExifToolService::cameraMakeOf(noiseRead.tags),
              ExifToolService::cameraModelOf(noiseRead.tags),
              ExifToolService::lensOf(noiseRead.tags), ExifToolService::dateTimeOf(noiseRead.tags)})
            EXPECT_EQ(value, std::nullopt);
    }

    // No ExifTool anywhere: the start failure is logged, nothing is thrown.
    m_store.values.insert(settings::kExifToolPath, path("gone"));
    testing::ScopedEnvironment environment;
    environment.unset("EXIFTOOL_PATH");
    environment.set("PATH", m_dir.path().toUtf8());
    environment.set("HOME", m_dir.path().toUtf8());
    ExifToolLocator nowhere(m_store, {});
    ExifToolService service(nowhere);
    const ExifToolService::ExifRead nowhereRead = waitForTask(service.readExif(path("noise.CR3")));
    EXPECT_TRUE(nowhereRead.tags.isEmpty());
    ASSERT_TRUE(nowhereRead.error);
    EXPECT_FALSE(nowhereRead.error->isEmpty());
}

TEST(ExifToolGetters, TakeTheFirstPresentTagAsText)
{
    struct Case {
        const char* json;
        std::optional<QString> lens;
        std::optional<QString> dateTime;
    } const cases[] = {
        {R"({"Lens": 50})", "50", std::nullopt},
        {R"({"LensID": "FE 24-70mm F2.8 GM II", "LensSpec": "24-70mm"})", "FE 24-70mm F2.8 GM II",
         std::nullopt},
        {R"({"LensModel": null, "Lens": 2.8, "DateTime": "2024:01:01 00:00:00"})", "2.8",
         "2024:01:01 00:00:00"},
        {R"({"LensModel": "", "Lens": "x", "CreateDate": "c", "DateTime": "d"})", "", "c"},
        {R"({"LensSpec": "24-70mm", "DateTimeOriginal": "o", "CreateDate": "c"})", "24-70mm", "o"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const QJsonObject exif = QJsonDocument::fromJson(c.json).object();
        EXPECT_EQ(ExifToolService::lensOf(exif), c.lens);
        EXPECT_EQ(ExifToolService::dateTimeOf(exif), c.dateTime);
    }
    // A missing value is absent, never a placeholder text; a tag holding any text keeps it.
    const QJsonObject literal = QJsonDocument::fromJson(R"({"Make": "未知"})").object();
    EXPECT_EQ(ExifToolService::cameraMakeOf(literal), "未知");
    EXPECT_EQ(ExifToolService::cameraModelOf(literal), std::nullopt);
}

} // namespace
} // namespace velto

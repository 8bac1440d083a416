#include "support/dng_writer.h"
#include "support/printers.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

namespace velto {
namespace {

struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;

    QJsonDocument json() const { return QJsonDocument::fromJson(out.toUtf8()); }
};

// Runs the built velto-cli with its settings, HOME and converter kept inside a temporary
// folder, so the user's own settings are never read or written.
class VeltoCliTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const QString& relative) const { return m_dir.filePath(relative); }

    CliRun cli(const QStringList& arguments, const QHash<QString, QString>& variables = {}) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", path("config"));
        environment.insert("HOME", path("home"));
        environment.remove("DNG_CONVERTER_PATH");
        environment.remove("EXIFTOOL_PATH");
        for (auto it = variables.cbegin(); it != variables.cend(); ++it)
            environment.insert(it.key(), it.value());
        process.setProcessEnvironment(environment);
        process.start(VELTO_CLI_PATH, arguments);
        process.waitForFinished(-1);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    QString dng(const QString& relative)
    {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).path());
        EXPECT_TRUE(testing::writeTestDng(file));
        return file;
    }

    QTemporaryDir m_dir;
};

TEST_F(VeltoCliTest, CamerasListTheCatalogueWithTheIdentityWritten)
{
    const CliRun run = cli({"cameras", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonArray cameras = run.json().array();
    EXPECT_EQ(cameras.size(), 102);
    QSet<QString> brands;
    QHash<QString, QJsonObject> byModel;
    for (const QJsonValue& camera : cameras) {
        brands.insert(camera["brand"].toString());
        byModel.insert(camera["model"].toString(), camera.toObject());
    }
    EXPECT_EQ(brands.size(), 10);
    EXPECT_EQ(byModel.value("Z6 III"), (QJsonObject{{"brand", "Nikon"},
                                                    {"model", "Z6 III"},
                                                    {"make", "NIKON CORPORATION"},
                                                    {"exifModel", "NIKON Z6_3"},
                                                    {"uniqueCameraModel", "Nikon Z 6_3"}}));
    EXPECT_EQ(byModel.value("EOS 5DS R")["exifModel"].toString(), "Canon EOS 5DS R");
    EXPECT_EQ(cameras.first()["brand"].toString(), "Ricoh");
    EXPECT_EQ(cameras.at(3)["make"].toString(), "RICOH IMAGING COMPANY, LTD.");

    const CliRun search = cli({"cameras", "--search", "z6", "--json"});
    QStringList models;
    for (const QJsonValue& camera : search.json().array())
        models << camera["brand"].toString() + ' ' + camera["model"].toString();
    EXPECT_EQ(models, QStringList({"Nikon Z6 III", "Nikon Z6 II"}));
    const CliRun text = cli({"cameras", "--search", "z6"});
    const QStringList lines = text.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << text.out.toStdString();
    EXPECT_TRUE(lines.at(0).startsWith("BRAND")) << "a header names the columns";
    EXPECT_EQ(lines.at(2).simplified(), "Nikon Z6 II NIKON CORPORATION NIKON Z 6_2 Nikon Z 6_2");
}

TEST_F(VeltoCliTest, ProcessWritesTaggedOutputsAndReportsEachFile)
{
    const QString first = dng("photos/IMG_1.dng");
    const QString second = dng("photos/IMG_2.DNG");
    const CliRun run = cli({"process", "--camera", "Sony α7R V", first, second});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("2 files: 2 succeeded, 0 failed, 0 skipped"))
        << run.out.toStdString();
    EXPECT_TRUE(run.err.contains("IMG_1.dng: done 100%")) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("output: " + path("photos/IMG_2_modified.dng")))
        << run.out.toStdString();

    const CliRun read = cli(
        {"read", "--json", path("photos/IMG_1_modified.dng"), path("photos/IMG_2_modified.dng")});
    ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
    for (const QJsonValue& photo : read.json().array()) {
        EXPECT_EQ(photo["make"].toString(), "SONY");
        EXPECT_EQ(photo["model"].toString(), "ILCE-7RM5");
        EXPECT_EQ(photo["lens"].toString(), "RF24-70mm F2.8 L IS USM");
    }
}

TEST_F(VeltoCliTest, EachFileSaysWhereItWentOrWhyItFailedAndOthersAreSkipped)
{
    const QString photo = dng("in/IMG_7.dng");
    QFile notes(path("in/notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();
    QFile fake(path("in/fake.dng"));
    ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
    fake.write("not a photo");
    fake.close();
    const CliRun run =
        cli({"process", "--camera", "Nikon Z6 III", "--output-dir", path("out"), "--json", photo,
             path("in/gone.CR3"), path("in/notes.txt"), path("in/fake.dng")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("skipped " + path("in/gone.CR3") + ": no such file"));
    EXPECT_TRUE(run.err.contains("skipped " + path("in/notes.txt") + ": not a RAW or DNG file"));

    const QJsonObject report = run.json().object();
    ASSERT_FALSE(report.isEmpty()) << run.out.toStdString();
    EXPECT_EQ(report["summary"].toObject(),
              (QJsonObject{{"succeeded", 1}, {"failed", 1}, {"skipped", 2}}));
    QHash<QString, QJsonObject> results;
    for (const QJsonValue& result : report["results"].toArray())
        results.insert(QFileInfo(result["file"].toString()).fileName(), result.toObject());
    EXPECT_EQ(results.value("IMG_7.dng"),
              (QJsonObject{{"file", photo},
                           {"success", true},
                           {"message", "处理完成"},
                           {"outputPath", path("out/IMG_7_modified.dng")}}));
    EXPECT_EQ(results.value("fake.dng")["message"].toString(), "EXIF写入失败");
    EXPECT_TRUE(results.value("fake.dng")["reason"].toString().contains(
        "Error: Not a valid DNG (looks more like a TXT)"))
        << results.value("fake.dng")["reason"].toString().toStdString();
    EXPECT_FALSE(results.value("fake.dng").contains("outputPath"));
    EXPECT_EQ(report["skipped"].toArray().size(), 2);
    EXPECT_TRUE(QFile::exists(path("out/IMG_7_modified.dng")));
    EXPECT_FALSE(QFile::exists(path("in/IMG_7_modified.dng")));
    // The folder given for this run is not stored as the app's output setting.
    QFile settings(path("config/Velto/Velto Studio.conf"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly)) << "the ExifTool path found is stored there";
    const QByteArray stored = settings.readAll();
    EXPECT_TRUE(stored.contains("exifToolPath"));
    EXPECT_FALSE(stored.contains("output_"));
}

TEST_F(VeltoCliTest, UsageErrorsExitWithTwoAndSayWhy)
{
    const CliRun unknown = cli({"process", "--camera", "Nikon Z7", dng("IMG_1.dng")});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.contains("unknown camera \"Nikon Z7\"")) << unknown.err.toStdString();
    EXPECT_TRUE(unknown.err.contains("Nikon Z8")) << unknown.err.toStdString();
    EXPECT_FALSE(QFile::exists(path("IMG_1_modified.dng")));

    struct Case {
        QStringList arguments;
        const char* said;
    } const cases[] = {
        {{"process", dng("IMG_2.dng")}, "--camera"},
        {{"process", "--camera", "Sony α1"}, "at least one FILE"},
        {{"process", "--camera", "Sony α1", "--jobs", "0", "x.dng"}, "--jobs"},
        {{"cameras", "--colour"}, "colour"},
        {{"develop"}, "unknown command"},
        {{}, "Usage: velto-cli"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CliRun run = cli(c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE((run.err + run.out).contains(c.said)) << (run.err + run.out).toStdString();
    }
    EXPECT_EQ(cli({"--version"}).out, "velto-cli 1.0.0\n");
    EXPECT_EQ(cli({"process", "--help"}).exitCode, 0);
}

TEST_F(VeltoCliTest, DetectNamesTheToolsFound)
{
    const CliRun run = cli({"detect"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.contains("ExifTool:               /usr/bin/exiftool"))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("DNG converter:          not detected"));

    // The path found is remembered; forgetting it lets EXIFTOOL_PATH count again.
    QFile::link("/usr/bin/exiftool", path("other-exiftool"));
    const QHash<QString, QString> other{{"EXIFTOOL_PATH", path("other-exiftool")}};
    EXPECT_TRUE(cli({"detect"}, other).out.contains("ExifTool:               /usr/bin/exiftool"));
    EXPECT_TRUE(cli({"detect", "--forget"}, other)
                    .out.contains("ExifTool:               " + path("other-exiftool")));
    EXPECT_TRUE(cli({"detect"}).out.contains("ExifTool:               " + path("other-exiftool")));
}

} // namespace
} // namespace velto

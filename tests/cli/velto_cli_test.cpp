#include "platform/app_info.h"
#include "support/cli_fixture.h"
#include "support/dng_writer.h"
#include "support/exiftool_fixture.h"
#include "support/file_contents.h"
#include "support/printers.h"
#include "support/process_check.h"

#include <gtest/gtest.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>
#include <sys/stat.h>

namespace velto {
namespace {

using testing::CliRun;

class VeltoCliTest : public testing::CliFixture {};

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
    EXPECT_FALSE(run.err.contains("velto.")) << "the debug log is off unless asked for";
    // One line per file in the order given: status, then where the output went.
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << run.out.toStdString();
    EXPECT_EQ(lines.at(0), "done     " + first + " -> " + path("photos/IMG_1_modified.dng"));
    EXPECT_EQ(lines.at(1), "done     " + second + " -> " + path("photos/IMG_2_modified.dng"));

    const CliRun read = cli(
        {"read", "--json", path("photos/IMG_1_modified.dng"), path("photos/IMG_2_modified.dng")});
    ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
    for (const QJsonValue& photo : read.json().array()) {
        EXPECT_EQ(photo["make"].toString(), "SONY");
        EXPECT_EQ(photo["model"].toString(), "ILCE-7RM5");
        EXPECT_EQ(photo["lens"].toString(), "RF24-70mm F2.8 L IS USM");
        EXPECT_EQ(photo["originalCamera"].toString(), "Canon Canon EOS R5 (Canon EOS R5)");
    }
    const CliRun source = cli({"read", "--json", first});
    EXPECT_EQ(source.json().array().first()["originalCamera"].toString(), "");
    EXPECT_TRUE(cli({"read", path("photos/IMG_1_modified.dng")})
                    .out.contains("  Rewritten from: Canon Canon EOS R5 (Canon EOS R5)\n"));
}

TEST_F(VeltoCliTest, ExistingOutputsAreSkippedUnlessReplacingOrKeepingBothIsAsked)
{
    const QString photo = dng("e/IMG_1.dng");
    const QString output = path("e/IMG_1_modified.dng");
    ASSERT_EQ(cli({"process", "--camera", "Sony α1", photo}).exitCode, 0);
    const QByteArray first = testing::fileDigest(output);
    const QDateTime firstTime = QFileInfo(output).lastModified();
    const struct {
        QStringList options;
        int exitCode;
        QString line;
        QString camera; // of IMG_1_modified.dng afterwards
    } cases[] = {
        {{}, 1, "skipped  " + photo + ": the output exists", "ILCE-1"},
        {{"--existing", "skip"}, 1, "skipped  " + photo + ": the output exists", "ILCE-1"},
        {{"--existing", "keep-both"},
         0,
         "done     " + photo + " -> " + path("e/IMG_1_modified-2.dng"),
         "ILCE-1"},
        {{"--existing", "replace"}, 0, "done     " + photo + " -> " + output, "ILCE-9M2"},
        {{"--existing", "both"}, 2, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const QString camera = c.camera == "ILCE-9M2" ? "Sony α9 II" : "Sony α1";
        const CliRun run =
            cli(QStringList{"process", "--camera", camera} + c.options + QStringList{photo});
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        if (c.exitCode == 2) {
            EXPECT_TRUE(run.err.contains("--existing must be skip, replace or keep-both"));
            continue;
        }
        EXPECT_TRUE(run.out.startsWith(c.line + "\n")) << run.out.toStdString();
        const CliRun read = cli({"read", "--json", output});
        EXPECT_EQ(read.json().array().first()["model"].toString(), c.camera);
        if (c.exitCode == 1) {
            EXPECT_EQ(testing::fileDigest(output), first);
            EXPECT_EQ(QFileInfo(output).lastModified(), firstTime);
        }
    }
}

TEST_F(VeltoCliTest, VerboseSwitchesOnTheDebugLog)
{
    const QString photo = dng("photos/IMG_1.dng");
    const CliRun run = cli({"process", "--verbose", "--camera", "Sony α7R V", photo});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("velto.run: 写入EXIF: IMG_1.dng")) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("1 file: 1 succeeded, 0 failed, 0 skipped")) << "one file";
    EXPECT_FALSE(run.out.contains("velto.")) << "the results stay clean for scripts";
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
                           {"status", "done"},
                           {"success", true},
                           {"message", "处理完成"},
                           {"outputPath", path("out/IMG_7_modified.dng")}}));
    EXPECT_EQ(results.value("fake.dng")["message"].toString(), "DNG转换失败");
    EXPECT_EQ(results.value("fake.dng")["status"].toString(), "failed");
    EXPECT_EQ(results.value("fake.dng")["reason"].toString(),
              "it is not a DNG: it is not a TIFF-based image");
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

TEST_F(VeltoCliTest, ReadSaysWhyAFileCannotBeRead)
{
    const QString good = dng("r/IMG_1.dng");
    QFile(path("r/empty.dng")).open(QIODevice::WriteOnly);
    QFile text(path("r/notes.CR3"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("just some words\n");
    text.close();
    ASSERT_EQ(::mkfifo(path("r/pipe.dng").toUtf8().constData(), 0600), 0);
    QDir().mkpath(path("r/folder.dng"));
    const QStringList files{good,
                            path("r/empty.dng"),
                            path("r/notes.CR3"),
                            path("r/pipe.dng"),
                            path("r/folder.dng"),
                            path("r/gone.dng")};
    const CliRun run = cli(QStringList{"read", "--json"} + files);
    EXPECT_EQ(run.exitCode, 1);
    const QJsonArray read = run.json().array();
    ASSERT_EQ(read.size(), files.size()) << run.out.toStdString();
    EXPECT_EQ(read.at(0)["model"].toString(), "Canon EOS R5");
    const QStringList errors{"",
                             "File is empty",
                             "it is not an image (ExifTool reads it as TXT)",
                             "it is not a regular file",
                             "it is a folder",
                             "no such file"};
    for (int i = 0; i < files.size(); ++i)
        EXPECT_EQ(read.at(i)["error"].toString(), errors.at(i)) << files.at(i).toStdString();
    EXPECT_TRUE(run.err.contains(path("r/empty.dng") + ": File is empty"));
}

TEST_F(VeltoCliTest, AnInterruptStopsTheRunInOrderAndStillReports)
{
    const QString converter =
        testing::writeExecutable(path("hanging-converter"), testing::kHangingConverterScript);

    // Ctrl-C, SIGTERM and a closed terminal alike.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        const QString folder = path(QString("sig%1").arg(signal));
        // The conversion comes first; the DNG after it is never started.
        QStringList photos;
        for (const char* name : {"IMG_2.CR3", "IMG_3.NEF"}) {
            QFile raw(folder + "/" + name);
            QDir().mkpath(folder);
            ASSERT_TRUE(raw.open(QIODevice::WriteOnly));
            raw.write("raw");
            photos << raw.fileName();
        }
        photos << dng(QString("sig%1/IMG_1.dng").arg(signal));
        QList<QByteArray> sources;
        for (const QString& photo : photos)
            sources << testing::fileDigest(photo);
        const QString pids = folder + ".pids";
        const QString converterLog = folder + ".log";

        QProcess process;
        process.setProcessEnvironment(environmentFor({{"DNG_CONVERTER_PATH", converter},
                                                      {"PID_LOG", pids},
                                                      {"CONVERTER_LOG", converterLog}}));
        process.start(VELTO_CLI_PATH,
                      QStringList{"process", "--camera", "Sony α1", "--jobs", "1"} + photos);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(converterLog).size() > 0; }, 20000));
        ::kill(pid_t(process.processId()), signal);
        ASSERT_TRUE(process.waitForFinished(20000));

        EXPECT_EQ(process.exitCode(), 128 + signal);
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        EXPECT_TRUE(out.contains("skipped  " + photos.at(1) + ": the run was cancelled"))
            << out.toStdString();
        EXPECT_TRUE(out.contains("3 files: 0 succeeded, 0 failed, 3 skipped (cancelled)"))
            << out.toStdString();
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                         QDir::Name),
                  QStringList({"IMG_1.dng", "IMG_2.CR3", "IMG_3.NEF"}))
            << "no temporary file or working folder";
        EXPECT_TRUE(testing::allGone(testing::announcedProcesses(pids)));
        for (int i = 0; i < photos.size(); ++i)
            EXPECT_EQ(testing::fileDigest(photos.at(i)), sources.at(i));
    }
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
    // The project's version, as the about page shows it.
    EXPECT_EQ(QtAppInfo().version(), VELTO_PROJECT_VERSION);
    EXPECT_EQ(cli({"--version"}).out, "velto-cli " + QtAppInfo().version() + "\n");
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

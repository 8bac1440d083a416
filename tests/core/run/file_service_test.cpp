#include "camera/camera_database.h"
#include "converter/process_runner.h"
#include "exiftool/identity_rewrite.h"
#include "run/file_service.h"
#include "run/run_plan.h"
#include "settings/settings_keys.h"
#include "support/debug_log_capture.h"
#include "support/dng_writer.h"
#include "support/file_contents.h"
#include "support/pipeline_fixture.h"
#include "support/printers.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>

namespace velto {
namespace {

using testing::waitForTask;

class FileServiceTest : public testing::PipelineFixture {};

TEST_F(FileServiceTest, RecordsFromDiskCarryFileFactsAndTheExifSummary)
{
    const FileModel basic = dng("photos/IMG_1.dng", {.make = "", .lensModel = ""});
    EXPECT_EQ(basic.name(), "IMG_1.dng");
    EXPECT_EQ(basic.extension(), "dng");
    EXPECT_EQ(basic.size(), QFileInfo(path("photos/IMG_1.dng")).size());
    EXPECT_EQ(basic.lastModified(), QFileInfo(path("photos/IMG_1.dng")).lastModified());
    EXPECT_EQ(basic.exifModel(), std::nullopt);

    const FileService::FileRead read = waitForTask(m_service.readFile(basic.path()));
    EXPECT_EQ(read.error, std::nullopt);
    const std::optional<FileModel>& full = read.record;
    ASSERT_TRUE(full);
    EXPECT_EQ(full->exifMake(), std::nullopt) << "a missing tag is absent, never 未知";
    EXPECT_EQ(full->exifModel(), "Canon EOS R5");
    EXPECT_EQ(full->exifLens(), std::nullopt);
    EXPECT_EQ(full->exifDateTime(), "2024:05:01 10:20:30");
    EXPECT_EQ(full->size(), basic.size());

    EXPECT_EQ(m_service.createFileModelBasic(path("nothing.CR3")), std::nullopt);
    EXPECT_EQ(m_service.createFileModelBasic(path("photos")), std::nullopt);
    const FileService::FileRead nothing = waitForTask(m_service.readFile(path("nothing.CR3")));
    EXPECT_EQ(nothing.record, std::nullopt);
    EXPECT_EQ(nothing.error, "no such file");
}

TEST_F(FileServiceTest, ARecordReadWithItsTagsAloneIsTheRecordOfAFullRead)
{
    // Photos with the fields a record takes in each of their places, and files that fail.
    const auto tagged = [this](const QString& name, const QStringList& arguments) {
        const QString file = dng(name).path();
        QProcess exiftool;
        exiftool.start("/usr/bin/exiftool",
                       QStringList{"-q", "-overwrite_original"} + arguments + QStringList{file});
        EXPECT_TRUE(exiftool.waitForFinished(60000));
        return file;
    };
    QStringList files{
        dng("r/plain.dng").path(),
        tagged("r/lens.dng", {"-LensModel=", "-Lens=EF50mm f/1.8 STM"}),
        tagged("r/zoom-range.dng", {"-LensModel=", "-LensInfo=24 70 2.8 2.8"}),
        tagged("r/created.dng", {"-DateTimeOriginal=", "-CreateDate=2023:01:02 03:04:05"}),
        tagged("r/bare.dng", {"-Make=", "-Model=", "-DateTimeOriginal=", "-LensModel="}),
        tagged("r/history.dng",
               {"-XMP-xmpMM:History={Action=edited,Parameters=camera identity from Canon EOS "
                "350D (Canon EOS 350D DIGITAL) to Sony ILCE-7RM5 (ILCE-7RM5)}"}),
    };
    QDir().mkpath(path("r"));
    QFile(path("r/empty.dng")).open(QIODevice::WriteOnly);
    QFile text(path("r/text.dng"));
    text.open(QIODevice::WriteOnly);
    text.write("not a photo\n");
    text.close();
    files << path("r/empty.dng") << path("r/text.dng");

    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const FileService::FileRead read = waitForTask(m_service.readFile(file));
        const ExifToolService::ExifRead full = waitForTask(m_exifTool.readExif(file));
        EXPECT_EQ(read.error, full.error);
        if (!read.record)
            continue;
        EXPECT_EQ(read.record->exifMake(), ExifToolService::cameraMakeOf(full.tags));
        EXPECT_EQ(read.record->exifModel(), ExifToolService::cameraModelOf(full.tags));
        EXPECT_EQ(read.record->exifLens(), ExifToolService::lensOf(full.tags));
        EXPECT_EQ(read.record->exifDateTime(), ExifToolService::dateTimeOf(full.tags));
        EXPECT_EQ(read.record->originalCamera(), identity_rewrite::originalCameraOf(full.tags));
    }
}

TEST_F(FileServiceTest, WritesTheTargetCameraIntoEveryOutput)
{
    const QList<FileModel> files{
        dng("photos/IMG_1.dng"),
        raw("photos/IMG_2.CR3"),
        withCamera(dng("photos/IMG_3.dng"), "Nikon", "Z6 III"),
        withCamera(raw("photos/IMG_4.ARW"), "Canon", "EOS R5"),
        withCamera(dng("photos/IMG_5.dng"), "Olympus", "OM-1"),
    };
    QList<QByteArray> sources;
    for (const FileModel& file : files)
        sources << testing::fileDigest(file.path());
    testing::DebugLogCapture log;

    // An output of an earlier run with the same name is replaced, when asked.
    ASSERT_TRUE(testing::writeTestDng(path("photos/IMG_1_modified.dng"), {.make = "earlier"}));

    const QList<ProcessResult> results =
        run(files, "Sony", "α7R V", 4, nullptr, ExistingOutputs::replace);

    ASSERT_EQ(results.size(), 5);
    for (const ProcessResult& result : results) {
        EXPECT_EQ(result.message, "处理完成") << ::testing::PrintToString(result);
        const QString stem = QFileInfo(result.filePath).completeBaseName();
        EXPECT_EQ(result.outputPath, path("photos/" + stem + "_modified.dng"));
        EXPECT_EQ(result.reason, std::nullopt);
    }
    struct Expected {
        const char* output;
        CameraIdentity identity;
    } const expected[] = {
        {"photos/IMG_1_modified.dng", {"SONY", "ILCE-7RM5", "Sony ILCE-7RM5"}},
        {"photos/IMG_2_modified.dng", {"SONY", "ILCE-7RM5", "Sony ILCE-7RM5"}},
        {"photos/IMG_3_modified.dng", {"NIKON CORPORATION", "NIKON Z6_3", "Nikon Z 6_3"}},
        {"photos/IMG_4_modified.dng", {"Canon", "Canon EOS R5", "Canon EOS R5"}},
        {"photos/IMG_5_modified.dng",
         {"OM Digital Solutions", "OM-1", "OM Digital Solutions OM-1"}},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.output);
        const QJsonObject tags = tagsOf(path(e.output));
        EXPECT_EQ((CameraIdentity{tags.value("Make").toString(), tags.value("Model").toString(),
                                  tags.value("UniqueCameraModel").toString()}),
                  e.identity);
    }
    for (int i = 0; i < files.size(); ++i)
        EXPECT_EQ(testing::fileDigest(files.at(i).path()), sources.at(i))
            << "sources are only read";
    EXPECT_EQ(QDir(path("photos")).entryList(QDir::Files | QDir::Hidden).size(), 10)
        << QDir(path("photos")).entryList(QDir::Files | QDir::Hidden).join(", ").toStdString();

    EXPECT_EQ(reportsOf("IMG_2.CR3"),
              QList<FileProgress>({FileProgress::queued(), FileProgress::convertingStarted(),
                                   FileProgress::convertingFinished(),
                                   FileProgress::writingStarted(), FileProgress::done()}));
    EXPECT_EQ(m_progress.last(), std::make_pair(5, 5));
    EXPECT_TRUE(log.contains("转换为DNG: IMG_2.CR3"));
    EXPECT_TRUE(log.contains("写入EXIF: IMG_4.ARW"));
    // Only the two RAW files went through the converter (in either order: they run at once).
    QStringList converted = logLines("converter.log");
    converted.sort();
    EXPECT_EQ(converted, QStringList({path("photos/IMG_2.CR3"), path("photos/IMG_4.ARW")}));
}

TEST_F(FileServiceTest, AnExistingOutputIsSkippedReplacedOrKeptAsAsked)
{
    const struct {
        const char* name;
        ExistingOutputs existing;
        FileOutcome outcome;
        const char* newOutput; // where the new output went; none when skipped
        const char* earlierMake;
    } cases[] = {
        {"skip", ExistingOutputs::skip, FileOutcome::skipped, nullptr, "earlier"},
        {"replace", ExistingOutputs::replace, FileOutcome::done, "IMG_1_modified.dng", nullptr},
        {"keepBoth", ExistingOutputs::keepBoth, FileOutcome::done, "IMG_1_modified-3.dng",
         "earlier"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = QString("e-%1/").arg(c.name);
        const FileModel photo = dng(folder + "IMG_1.dng");
        ASSERT_TRUE(
            testing::writeTestDng(path(folder + "IMG_1_modified.dng"), {.make = "earlier"}));
        ASSERT_TRUE(
            testing::writeTestDng(path(folder + "IMG_1_modified-2.dng"), {.make = "older"}));
        const QByteArray earlier = testing::fileDigest(path(folder + "IMG_1_modified.dng"));

        const QList<ProcessResult> results = run({photo}, "Sony", "α1", 1, nullptr, c.existing);
        ASSERT_EQ(results.size(), 1);
        EXPECT_EQ(results.first().outcome, c.outcome);
        if (c.newOutput) {
            EXPECT_EQ(results.first().outputPath, path(folder + c.newOutput));
            EXPECT_EQ(tagsOf(path(folder + c.newOutput)).value("Model").toString(), "ILCE-1");
        } else {
            EXPECT_EQ(results.first().reason, "the output exists");
        }
        if (c.earlierMake) {
            EXPECT_EQ(testing::fileDigest(path(folder + "IMG_1_modified.dng")), earlier)
                << "the earlier output is untouched";
        }
        EXPECT_EQ(tagsOf(path(folder + "IMG_1_modified-2.dng")).value("Make").toString(), "older");
    }
}

TEST_F(FileServiceTest, EachWorkerFinishesAFileBeforeItTakesTheNext)
{
    // One worker: every file's steps come together, the first output before the second
    // file starts.
    run({dng("one/IMG_1.dng"), raw("one/IMG_2.CR3"), dng("one/IMG_3.dng")}, "Sony", "α1", 1);
    QStringList steps;
    for (const auto& report : m_reports) {
        if (report.progress != FileProgress::queued())
            steps << report.name;
    }
    EXPECT_EQ(steps, QStringList({"IMG_1.dng", "IMG_1.dng", "IMG_1.dng", "IMG_1.dng", "IMG_2.CR3",
                                  "IMG_2.CR3", "IMG_2.CR3", "IMG_2.CR3", "IMG_3.dng", "IMG_3.dng",
                                  "IMG_3.dng", "IMG_3.dng"}));
    EXPECT_EQ(reportsOf("IMG_1.dng"),
              QList<FileProgress>({FileProgress::queued(), FileProgress::convertingStarted(),
                                   FileProgress::convertingFinished(),
                                   FileProgress::writingStarted(), FileProgress::done()}));

    // Two workers over eight files: never more than two temporary files at once (ExifTool's
    // own working copy of a file it tags in place belongs to that file's write).
    QList<FileModel> files;
    for (int i = 0; i < 8; ++i)
        files << (i % 2 ? raw(QString("two/IMG_%1.CR3").arg(i))
                        : dng(QString("two/IMG_%1.dng").arg(i)));
    int most = 0;
    FileService::PipelineCallbacks callbacks;
    callbacks.onFileProgress = [&](const FileModel&, const FileProgress&) {
        // The temporary files live in the run's working folder inside the output folder.
        int temporary = 0;
        QDirIterator it(path("two"), {"*_temp.dng"}, QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            ++temporary;
        }
        most = std::max(most, temporary);
    };
    const QList<ProcessResult> results = waitForTask(m_service.processFilesPipeline(
        files, {2, 2, {"Sony", "α1"}, m_resolver.detect().path}, std::move(callbacks)));
    EXPECT_EQ(std::count_if(results.begin(), results.end(), [](auto& r) { return r.succeeded(); }),
              8);
    EXPECT_LE(most, 2);
    EXPECT_GE(most, 1);
}

TEST_F(FileServiceTest, OutputsGoBesideTheSourceOrIntoTheCustomFolder)
{
    m_store.values.insert(settings::kOutputLocationMode, QString("custom"));
    const FileModel a = dng("card1/IMG_1.dng");
    const FileModel b = dng("card2/IMG_1.dng");
    run({a}, "Fujifilm", "X-T5");
    EXPECT_TRUE(QFile::exists(path("card1/IMG_1_modified.dng"))) << "no folder stored: beside";

    // Two IMG_1 from different cards into one custom folder, which is created.
    m_store.values.insert(settings::kOutputCustomDirectory, path("out/edited"));
    const QList<ProcessResult> results = run({a, b}, "Fujifilm", "X-T5");
    EXPECT_EQ(results.size(), 2);
    EXPECT_EQ(tagsOf(path("out/edited/IMG_1_modified.dng")).value("Model").toString(), "X-T5");
    EXPECT_TRUE(QFile::exists(path("out/edited/IMG_1-2_modified.dng")));

    // A mode other than exactly "custom" writes beside the source.
    m_store.values.insert(settings::kOutputLocationMode, QString("Custom"));
    run({b}, "Fujifilm", "X-T5");
    EXPECT_TRUE(QFile::exists(path("card2/IMG_1_modified.dng")));
}

TEST_F(FileServiceTest, CollidingNamesGetTheirOwnOutputsAndNeverASourcesName)
{
    const QList<FileModel> files{
        raw("shoot/IMG_1.CR3"),
        raw("shoot/IMG_1.ARW"),
        dng("shoot/img_1.dng"),
        // Its output name would be this run's other source.
        dng("shoot/IMG_5_modified.dng", {.model = "first"}),
        dng("shoot/IMG_5.dng", {.model = "second"}),
    };
    const QByteArray fifth = testing::fileDigest(files.at(3).path());
    const QList<ProcessResult> results = run(files, "Leica", "M8");
    ASSERT_EQ(results.size(), 5);
    for (const ProcessResult& result : results)
        EXPECT_TRUE(result.succeeded()) << ::testing::PrintToString(result);
    for (const char* output : {"IMG_1_modified.dng", "IMG_1-2_modified.dng", "img_1-3_modified.dng",
                               "IMG_5_modified_modified.dng", "IMG_5-2_modified.dng"}) {
        EXPECT_EQ(tagsOf(path(QString("shoot/") + output)).value("Model").toString(),
                  "M8 Digital Camera")
            << output;
    }
    EXPECT_EQ(testing::fileDigest(files.at(3).path()), fifth);
}

TEST_F(FileServiceTest, AFailedConversionLetsTheOthersFinish)
{
    const QList<FileModel> files{raw("in/IMG_BAD.NEF"), raw("in/IMG_2.NEF"), dng("in/IMG_3.dng")};
    testing::DebugLogCapture log;
    const QList<ProcessResult> results = run(files, "Sony", "α1", 2);
    ASSERT_EQ(results.size(), 3);
    int succeeded = 0;
    for (const ProcessResult& result : results) {
        if (result.filePath.endsWith("IMG_BAD.NEF")) {
            EXPECT_EQ(result.message, "DNG转换失败");
            EXPECT_EQ(result.reason, "Adobe DNG Converter exited with status 4: cannot convert");
            EXPECT_EQ(result.outputPath, std::nullopt);
        } else {
            succeeded += result.succeeded();
        }
    }
    EXPECT_EQ(succeeded, 2);
    EXPECT_EQ(
        reportsOf("IMG_BAD.NEF").last(),
        FileProgress(FileProcessStatus::failed, 0, QStringLiteral("DNG转换失败"),
                     QStringLiteral("Adobe DNG Converter exited with status 4: cannot convert")));
    EXPECT_TRUE(log.contains("转换失败: IMG_BAD.NEF"));
    EXPECT_FALSE(QFile::exists(path("in/IMG_BAD_modified.dng")));
}

TEST_F(FileServiceTest, ADngInputThatIsNoDngFailsWithTheReason)
{
    // Checked as a converter's output is: ExifTool would tag a plain TIFF and report it done.
    const struct {
        const char* name;
        QByteArray contents;
        const char* reason;
    } cases[] = {
        {"text.dng", "not really a DNG", "it is not a DNG: it is not a TIFF-based image"},
        {"tiff.dng", QByteArray("II*\0\x08\0\0\0\0\0\0\0\0\0", 14),
         "it is not a DNG: it is a TIFF image without a DNG version"},
    };
    QDir().mkpath(path("in"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile fake(path("in/") + c.name);
        ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
        fake.write(c.contents);
        fake.close();
        const QByteArray before = testing::fileDigest(fake.fileName());
        const QList<ProcessResult> results =
            run({*m_service.createFileModelBasic(fake.fileName())}, "Sony", "α1");
        ASSERT_EQ(results.size(), 1);
        EXPECT_EQ(results.first().outcome, FileOutcome::failed);
        EXPECT_EQ(results.first().reason, c.reason);
        EXPECT_EQ(reportsOf(c.name).last(),
                  FileProgress(FileProcessStatus::failed, 0, results.first().message,
                               results.first().reason))
            << "the report carries the reason too";
        EXPECT_EQ(testing::fileDigest(fake.fileName()), before);
    }
    EXPECT_EQ(QDir(path("in")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"text.dng", "tiff.dng"}))
        << "no output and no working folder left";
}

TEST_F(FileServiceTest, FilesWithoutACameraAreRejectedFirstAndCounted)
{
    const FileModel own = withCamera(dng("a/IMG_1.dng"), "Sony", "α7 IV");
    const FileModel none = dng("a/IMG_2.dng");
    const FileModel brandOnly =
        dng("a/IMG_3.dng").copyWith({.customBrand = "Sony", .useCustomCamera = true});
    const QList<ProcessResult> results = run({own, none, brandOnly}, std::nullopt, std::nullopt);

    ASSERT_EQ(results.size(), 3);
    const auto rejected = [](const FileModel& file) {
        return ProcessResult{FileOutcome::failed, "缺少相机设置信息", file.path(), std::nullopt,
                             "no camera is chosen for it"};
    };
    EXPECT_EQ(results.at(0), rejected(none));
    EXPECT_EQ(results.at(1), rejected(brandOnly));
    EXPECT_EQ(results.at(2), (ProcessResult{FileOutcome::done, "处理完成", own.path(),
                                            path("a/IMG_1_modified.dng")}));
    EXPECT_TRUE(reportsOf("IMG_2.dng").isEmpty());
    EXPECT_EQ(m_progress, (QList<std::pair<int, int>>{{3, 3}}));
}

TEST_F(FileServiceTest, TenFilesWithFourWritersStartFourExifTools)
{
    QList<FileModel> files;
    for (int i = 0; i < 10; ++i)
        files << dng(QString("ten/IMG_%1.dng").arg(i));
    const QList<ProcessResult> results = run(files, "Panasonic", "GH7");
    EXPECT_EQ(results.size(), 10);
    const QStringList events = logLines("exiftool.log");
    EXPECT_EQ(events.count("start"), 4);
    EXPECT_EQ(events.count("exit"), 4) << "every writer is shut down";
    EXPECT_EQ(m_progress.size(), 10);
    EXPECT_EQ(tagsOf(path("ten/IMG_9_modified.dng")).value("Model").toString(), "DC-GH7");
}

TEST_F(FileServiceTest, AnExifToolThatCannotStartFailsTheRunAfterShuttingDownTheOthers)
{
    testing::FakePreferenceStore emptyStore;
    ExifToolLocator nowhere(emptyStore, {});
    m_environment.unset("EXIFTOOL_PATH");
    m_environment.set("PATH", path("empty").toUtf8());
    m_environment.set("HOME", path("empty").toUtf8());
    int made = 0;
    FileService service(m_exifTool, m_store, [&]() {
        return std::make_unique<ExifToolClient>(++made == 3 ? nowhere : m_locator);
    });
    // Three files, so that three writers are wanted.
    const QList<FileModel> files{dng("x/IMG_1.dng"), dng("x/IMG_2.dng"), dng("x/IMG_3.dng")};
    auto pipeline = service.processFilesPipeline(files, {3, 3, {"Sony", "α1"}}, {});
    EXPECT_THROW(waitForTask(std::move(pipeline)), ProcessStartError);
    const QStringList events = logLines("exiftool.log");
    EXPECT_EQ(events.count("start"), 2);
    EXPECT_EQ(events.count("exit"), 2);
    EXPECT_FALSE(QFile::exists(path("x/IMG_1_modified.dng")));
}

TEST(RunPlan, NamesEveryOutputFromTheFilesCameraAndLocationAlone)
{
    const auto file = [](const QString& path, bool camera = true) {
        const FileModel plain({.path = path, .name = FileModel::nameFromPath(path)});
        return camera ? plain.copyWith(
                            {.customBrand = "Sony", .customModel = "α1", .useCustomCamera = true})
                      : plain;
    };
    const QList<FileModel> files{file("/card1/IMG_1.CR3"),          file("/card1/IMG_1.ARW"),
                                 file("/card2/IMG_1.dng"),          file("/card1/none.dng", false),
                                 file("/card1/IMG_5_modified.dng"), file("/card1/IMG_5.dng")};
    // The mode and folder apart, not as an OutputLocation: GCC 12 warns falsely about an
    // optional inside a table of aggregates.
    const struct Case {
        const char* name;
        OutputMode mode;
        const char* folder;
        QStringList finals;
    } cases[] = {
        {"besideTheSource",
         OutputMode::source,
         "/out",
         {"/card1/IMG_1_modified.dng", "/card1/IMG_1-2_modified.dng", "/card2/IMG_1_modified.dng",
          "/card1/IMG_5_modified_modified.dng", "/card1/IMG_5-2_modified.dng"}},
        {"oneFolder",
         OutputMode::custom,
         "/out/",
         {"/out/IMG_1_modified.dng", "/out/IMG_1-2_modified.dng", "/out/IMG_1-3_modified.dng",
          "/out/IMG_5_modified_modified.dng", "/out/IMG_5_modified.dng"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RunPlan plan = planRun(files, {}, {c.mode, QString(c.folder)});
        QStringList finals;
        for (const PlannedFile& planned : plan.files) {
            finals << planned.finalOutputPath;
            EXPECT_EQ(planned.tempDngPath,
                      planned.finalOutputPath.chopped(13) + QStringLiteral("_temp.dng"));
            EXPECT_EQ(planned.identity.model, "ILCE-1");
        }
        EXPECT_EQ(finals, c.finals);
        ASSERT_EQ(plan.rejected.size(), 1);
        EXPECT_EQ(plan.rejected.first().outcome, FileOutcome::failed);
        EXPECT_EQ(plan.rejected.first().message, "缺少相机设置信息");
        EXPECT_EQ(plan.rejected.first().filePath, "/card1/none.dng");
    }

    // A name that fits the file system, but whose output name would not, fails before
    // anything is written (a Chinese character takes three bytes).
    const QString longName = "/card1/" + QString(81, QChar(0x5149)) + ".CR3";
    const RunPlan plan = planRun({file(longName), file("/card1/IMG_9.CR3")}, {}, {});
    ASSERT_EQ(plan.rejected.size(), 1);
    EXPECT_EQ(plan.rejected.first().message, "输出文件名过长");
    EXPECT_TRUE(plan.rejected.first().reason->contains("longer than the 255 bytes"));
    EXPECT_EQ(plan.files.size(), 1);
}

// The identity of every catalogue camera, as real cameras record it and Adobe's profiles
// name it, with the source of each value: the table the catalogue is held to.
QList<QHash<QString, QString>> cameraIdentityTable()
{
    QFile file(VELTO_TEST_DATA_DIR "/camera_identities.tsv");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << file.fileName().toStdString();
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QList<QHash<QString, QString>> rows;
    if (lines.isEmpty())
        return rows;
    const QStringList header = lines.first().split(u'\t');
    for (const QString& line : lines.sliced(1)) {
        const QStringList cells = line.split(u'\t');
        QHash<QString, QString> row;
        for (qsizetype i = 0; i < header.size() && i < cells.size(); ++i)
            row.insert(header.at(i), cells.at(i));
        rows << row;
    }
    return rows;
}

TEST(FileServiceIdentity, EveryCatalogueCameraIsWrittenAsTheIdentityTableSays)
{
    const QList<QHash<QString, QString>> table = cameraIdentityTable();
    ASSERT_EQ(table.size(), 102);
    QStringList listed;
    const FileModel photo({.path = "/photos/IMG_1.dng", .name = "IMG_1.dng", .extension = "dng"});
    for (const auto& row : table) {
        const QString brand = row.value("brand");
        const QString model = row.value("display");
        SCOPED_TRACE((brand + u' ' + model).toStdString());
        listed << brand + u' ' + model;
        const CameraIdentity expected{row.value("exif_make"), row.value("exif_model"),
                                      row.value("adobe_unique_camera_model")};
        // As the file's own camera, and as the global camera of a file without one.
        const FileModel own =
            photo.copyWith({.customBrand = brand, .customModel = model, .useCustomCamera = true});
        EXPECT_EQ(identityToWrite(own, {"Sony", "α1"}), expected);
        EXPECT_EQ(identityToWrite(photo, {brand, model}), expected);
    }
    QStringList catalogue;
    for (const CameraDatabase::Camera& camera : CameraDatabase::cameras())
        catalogue << camera.brand + u' ' + camera.displayName;
    EXPECT_EQ(listed, catalogue) << "the same cameras in the same order";

    // Without a complete camera the file is rejected.
    EXPECT_EQ(identityToWrite(photo, {}), std::nullopt);
    EXPECT_EQ(identityToWrite(photo, {"Sony", ""}), std::nullopt);
}

} // namespace
} // namespace velto

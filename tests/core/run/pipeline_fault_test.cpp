// The pipeline against failing tools, as a new user's machine may have them: an ExifTool
// that dies or stalls, a converter that hangs or writes something else than a DNG, files
// of the user's in the way, a second run into the same folder, and a cancelled run.

#include "run/run_cancellation.h"
#include "support/debug_log_capture.h"
#include "support/file_contents.h"
#include "support/pipeline_fixture.h"
#include "support/printers.h"
#include "support/process_check.h"

#include <gtest/gtest.h>
#include <QTimer>

namespace velto {
namespace {

using testing::waitForTask;

// The real ExifTool in stay-open mode behind a wrapper that passes each batch on when it
// is complete, or, as told by the environment, ends the process (DIE_ON: in every batch
// naming that text; DIE_ONCE_AT: at that batch of its own, in the first process that gets
// there) or stalls in it (STALL_ON). It appends "start", "stalled" and "exit" to
// $EXIFTOOL_LOG and the process ids of itself and its ExifTool to $PID_LOG.
const QByteArray kFaultyExifToolScript = R"(
echo start >> "$EXIFTOOL_LOG"
exec 3> >(exec /usr/bin/exiftool "$@")
exiftool=$!
echo $$ $exiftool >> "$PID_LOG"
die() { kill -9 $exiftool; exit 1; }
batch=()
n=0
while IFS= read -r line; do
  batch+=("$line")
  if [ "$line" = "-execute" ]; then
    n=$((n+1))
    text="${batch[*]}"
    if [ -n "$DIE_ON" ] && [[ "$text" == *"$DIE_ON"* ]]; then die; fi
    if [ -n "$DIE_ONCE_AT" ] && [ "$n" -eq "$DIE_ONCE_AT" ] && mkdir "$FAULTS/died" 2>/dev/null; then
      die
    fi
    if [ -n "$STALL_ON" ] && [[ "$text" == *"$STALL_ON"* ]]; then
      echo stalled >> "$EXIFTOOL_LOG"
      sleep 600
    fi
  elif [ "${#batch[@]}" -eq 2 ] && [ "${batch[0]}" = "-stay_open" ] && [ "$line" = "false" ]; then
    printf '%s\n' "${batch[@]}" >&3
    break
  else
    continue
  fi
  printf '%s\n' "${batch[@]}" >&3
  batch=()
done
exec 3>&-
wait
echo exit >> "$EXIFTOOL_LOG"
)";

// Converts like the stand-in, except that for inputs named *TIFF* it writes a plain TIFF.
const QByteArray kTiffConverterScript = R"(
name=$(basename "$4")
case "$4" in
  *TIFF*) printf 'II*\000\010\000\000\000\000\000' > "$3/${name%.*}.dng" ;;
  *) cp "$TEMPLATE_DNG" "$3/${name%.*}.dng" ;;
esac
)";

// Every test in this fixture replaces ExifTool with the faulty wrapper script. Each test turns on
// its fault by setting DIE_ON, DIE_ONCE_AT or STALL_ON in m_environment before the run starts.
class PipelineFaultTest : public testing::PipelineFixture {
protected:
    void SetUp() override
    {
        PipelineFixture::SetUp();
        // The wrapper appends its own process id and its ExifTool's id to this log, and
        // expectNoProcessLeft reads the log afterwards.
        m_environment.set("PID_LOG", path("pids.log").toUtf8());
        // The wrapper's mkdir "$FAULTS/died" can succeed only once, so DIE_ONCE_AT kills just the
        // first process that reaches that batch. The tests then check path("died") to confirm that
        // the fault happened.
        m_environment.set("FAULTS", m_dir.path().toUtf8());
        m_store.values.insert(settings::kExifToolPath,
                              writeScript("faulty-exiftool", kFaultyExifToolScript));
    }

    // photos writes count DNGs named IMG_0 to IMG_<count-1> inside the given folder.
    QList<FileModel> photos(const QString& folder, int count)
    {
        QList<FileModel> files;
        for (int i = 0; i < count; ++i)
            files << dng(QString("%1/IMG_%2.dng").arg(folder).arg(i));
        return files;
    }

    // Taking digests before and after a run shows whether any source file was altered.
    QList<QByteArray> digests(const QList<FileModel>& files) const
    {
        QList<QByteArray> sums;
        for (const FileModel& file : files)
            sums << testing::fileDigest(file.path());
        return sums;
    }

    // Runs `files` with one worker of each kind and cancels the run as soon as the log
    // `file` holds `text`.
    QList<ProcessResult> runCancelledWhen(const QString& file, const QByteArray& text,
                                          const QList<FileModel>& files)
    {
        RunCancellation cancellation;
        QTimer watch;
        // The slot rereads the whole log on each tick and cancels once the text appears. It
        // captures cancellation by reference, which is valid because the run finishes before this
        // function returns.
        QObject::connect(&watch, &QTimer::timeout, [this, file, text, &cancellation] {
            QFile log(path(file));
            if (log.open(QIODevice::ReadOnly) && log.readAll().contains(text))
                cancellation.cancel();
        });
        // The timer polls every 10 ms, and it can only fire while run processes events.
        watch.start(10);
        return run(files, "Nikon", "Z8", 1, &cancellation);
    }

    // No process this test's tools announced is still running.
    void expectNoProcessLeft() const
    {
        const QList<qint64> pids = testing::announcedProcesses(path("pids.log"));
        // Requiring the pid list to be non-empty keeps the check from passing when the wrapper
        // never ran at all.
        EXPECT_FALSE(pids.isEmpty());
        EXPECT_TRUE(testing::allGone(pids)) << ::testing::PrintToString(pids);
    }

    int successes(const QList<ProcessResult>& results) const
    {
        return int(std::count_if(results.begin(), results.end(),
                                 [](const ProcessResult& result) { return result.succeeded(); }));
    }
};

TEST_F(PipelineFaultTest, OneExifToolDeathCostsNoFile)
{
    // Under DIE_ONCE_AT=3, the first process to reach its third "-execute" is killed with SIGKILL.
    m_environment.set("DIE_ONCE_AT", "3");
    const QList<FileModel> files = photos("ten", 10);
    const QList<QByteArray> sources = digests(files);
    testing::DebugLogCapture log;
    // The last argument starts two writers, so ExifTool starts twice and then once more for the
    // replacement.
    const QList<ProcessResult> results = run(files, "Sony", "α1", 2);
    EXPECT_EQ(successes(results), 10) << ::testing::PrintToString(results);
    EXPECT_TRUE(QFile::exists(path("died")));
    EXPECT_EQ(logLines("exiftool.log").count("start"), 3) << "two writers and one replacement";
    // Exactly one line with this prefix, logged when ExifTool exits unexpectedly, must appear in
    // the log.
    EXPECT_TRUE(log.lines().filter("ExifTool意外退出，重试: ").size() == 1);
    for (const FileModel& file : files) {
        const QString output = QString(file.path()).replace(".dng", "_modified.dng");
        // "α1" is written as the model ILCE-1, so every output, including the file from the killed
        // batch, was fully written.
        EXPECT_EQ(tagsOf(output).value("Model").toString(), "ILCE-1") << output.toStdString();
    }
    // The expected 20 entries are the 10 sources plus the 10 outputs, with no temporary files
    // left.
    EXPECT_EQ(entriesOf("ten").size(), 20) << entriesOf("ten").join(", ").toStdString();
    EXPECT_EQ(digests(files), sources);
}

TEST_F(PipelineFaultTest, AFileWhoseExifToolDiesTwiceFailsAloneWithTheReason)
{
    // DIE_ON kills ExifTool in every batch that names IMG_DIES, so the retry dies as well and the
    // file fails after two deaths.
    m_environment.set("DIE_ON", "IMG_DIES");
    QList<FileModel> files = photos("some", 4);
    // The file is placed between the others so that the files around it must still succeed.
    files.insert(1, dng("some/IMG_DIES.dng"));
    const QList<QByteArray> sources = digests(files);
    const QList<ProcessResult> results = run(files, "Sony", "α1", 2);
    ASSERT_EQ(results.size(), 5);
    EXPECT_EQ(successes(results), 4);
    for (const ProcessResult& result : results) {
        if (result.succeeded())
            continue;
        EXPECT_TRUE(result.filePath.endsWith("IMG_DIES.dng"));
        EXPECT_EQ(result.message, "EXIF写入失败");
        EXPECT_TRUE(result.reason->startsWith("ExifTool ended before"))
            << result.reason->toStdString();
    }
    const FileProgress last = reportsOf("IMG_DIES.dng").last();
    EXPECT_EQ(last.status(), FileProcessStatus::failed);
    EXPECT_EQ(last.message(), "EXIF写入失败");
    ASSERT_TRUE(last.reason());
    EXPECT_TRUE(last.reason()->startsWith("ExifTool ended before"));
    // Nothing of the failed file is left: no temporary file, no ExifTool temporary.
    EXPECT_EQ(entriesOf("some").filter("IMG_DIES"), QStringList{"IMG_DIES.dng"});
    // The expected 9 entries are the 5 sources plus the 4 outputs.
    EXPECT_EQ(entriesOf("some").size(), 9);
    EXPECT_EQ(digests(files), sources);
}

TEST_F(PipelineFaultTest, CancellingDuringConversionLeavesNothingAndSkipsTheRest)
{
    m_environment.set("DNG_CONVERTER_PATH",
                      writeScript("hanging-converter", testing::kHangingConverterScript).toUtf8());
    // The conversion comes first; the DNGs after it are never started.
    const QList<FileModel> files{raw("c/IMG_2.CR3"), raw("c/IMG_3.NEF"), dng("c/IMG_1.dng"),
                                 dng("c/IMG_4.dng")};
    const QList<QByteArray> sources = digests(files);
    // The run is cancelled as soon as the converter log reports that the converter is hanging.
    const QList<ProcessResult> results = runCancelledWhen("converter.log", "hanging", files);

    ASSERT_EQ(results.size(), 4);
    QStringList cancelled;
    for (const ProcessResult& result : results) {
        EXPECT_FALSE(result.succeeded()) << "nothing is written once the run is cancelled";
        if (result.outcome == FileOutcome::cancelled) {
            EXPECT_EQ(result.reason, "the run was cancelled");
            cancelled << QFileInfo(result.filePath).fileName();
        }
    }
    cancelled.sort();
    // All four files are reported as cancelled, including the DNGs that never started.
    EXPECT_EQ(cancelled, QStringList({"IMG_1.dng", "IMG_2.CR3", "IMG_3.NEF", "IMG_4.dng"}));
    // A file that never started still gets a final cancelled report carrying the same reason.
    EXPECT_EQ(reportsOf("IMG_4.dng").last(),
              FileProgress(FileProcessStatus::cancelled, 0, std::nullopt, "the run was cancelled"));
    EXPECT_EQ(entriesOf("c"), QStringList({"IMG_1.dng", "IMG_2.CR3", "IMG_3.NEF", "IMG_4.dng"}))
        << "no temporary file, no working folder";
    expectNoProcessLeft();
    EXPECT_EQ(digests(files), sources);
}

TEST_F(PipelineFaultTest, CancellingDuringWritingEndsExifToolAndLeavesNothing)
{
    // STALL_ON makes the wrapper log "stalled" and sleep for 600 s in the batch that names IMG_3,
    // and the run is cancelled on that log line.
    m_environment.set("STALL_ON", "IMG_3");
    const QList<FileModel> files = photos("w", 6);
    const QList<QByteArray> sources = digests(files);
    const QList<ProcessResult> results = runCancelledWhen("exiftool.log", "stalled", files);

    ASSERT_EQ(results.size(), 6);
    QStringList outcome;
    for (const ProcessResult& result : results)
        outcome << QFileInfo(result.filePath).fileName() + " " + result.message;
    // Written in order by the one writer: those before the stalled one are done.
    EXPECT_EQ(outcome,
              QStringList({"IMG_0.dng 处理完成", "IMG_1.dng 处理完成", "IMG_2.dng 处理完成",
                           "IMG_3.dng 已跳过", "IMG_4.dng 已跳过", "IMG_5.dng 已跳过"}));
    QStringList expected;
    for (int i = 0; i < 6; ++i)
        expected << QString("IMG_%1.dng").arg(i);
    // Only the three files written before the stall have outputs.
    expected << "IMG_0_modified.dng"
             << "IMG_1_modified.dng"
             << "IMG_2_modified.dng";
    expected.sort();
    EXPECT_EQ(entriesOf("w"), expected);
    // Cancelling also ended the stalled wrapper and its ExifTool.
    expectNoProcessLeft();
    EXPECT_EQ(digests(files), sources);
}

TEST_F(PipelineFaultTest, AWriteWithoutAnswerFailsThatFileAloneAndEndsItsExifTool)
{
    m_environment.set("STALL_ON", "IMG_1");
    const QList<FileModel> files = photos("s", 3);
    const QList<QByteArray> sources = digests(files);
    // A limit of five seconds, where a real one is a minute and more.
    FileService service(m_exifTool, m_store, [this] {
        return std::make_unique<ExifToolClient>(
            m_locator, AnswerLimit{std::chrono::seconds(5), std::chrono::milliseconds(0)});
    });
    const QList<ProcessResult> results = waitForTask(
        service.processFilesPipeline(files, {1, 1, {"Nikon", "Z8"}, std::nullopt, nullptr}, {}));

    ASSERT_EQ(results.size(), 3);
    EXPECT_TRUE(results.at(0).succeeded());
    EXPECT_EQ(results.at(1).outcome, FileOutcome::failed);
    EXPECT_EQ(results.at(1).reason, "ExifTool gave no answer within 5 s and was ended");
    EXPECT_TRUE(results.at(2).succeeded()) << "a new ExifTool takes the next file";
    // A timeout is not retried, unlike an ExifTool death, so the stall is logged only once.
    EXPECT_EQ(logLines("exiftool.log").count("stalled"), 1) << "the file is not tried again";
    EXPECT_EQ(entriesOf("s"), QStringList({"IMG_0.dng", "IMG_0_modified.dng", "IMG_1.dng",
                                           "IMG_2.dng", "IMG_2_modified.dng"}));
    expectNoProcessLeft();
    EXPECT_EQ(digests(files), sources);
}

TEST_F(PipelineFaultTest, AUsersOwnTemporaryNamedFileIsNeverTouched)
{
    const FileModel photo = dng("u/IMG.dng");
    // The user's own files with the names a run would like to use meanwhile.
    ASSERT_TRUE(testing::writeTestDng(path("u/IMG_temp.dng"), {.make = "Mine"}));
    ASSERT_TRUE(testing::writeTestDng(path("u/IMG_temp-2.dng"), {.make = "Mine too"}));
    const QByteArray mine = testing::fileDigest(path("u/IMG_temp.dng"));
    const QByteArray mineToo = testing::fileDigest(path("u/IMG_temp-2.dng"));
    const QByteArray source = testing::fileDigest(photo.path());

    const QList<ProcessResult> results = run({photo}, "Fujifilm", "X-T5");
    ASSERT_EQ(results.size(), 1);
    EXPECT_TRUE(results.first().succeeded());
    EXPECT_EQ(testing::fileDigest(path("u/IMG_temp.dng")), mine);
    EXPECT_EQ(testing::fileDigest(path("u/IMG_temp-2.dng")), mineToo);
    EXPECT_EQ(tagsOf(path("u/IMG_modified.dng")).value("Model").toString(), "X-T5");
    // The output was written, and no further temporary name was left behind.
    EXPECT_EQ(entriesOf("u"),
              QStringList({"IMG.dng", "IMG_modified.dng", "IMG_temp-2.dng", "IMG_temp.dng"}));
    EXPECT_EQ(testing::fileDigest(photo.path()), source);
}

TEST_F(PipelineFaultTest, TwoRunsIntoOneFolderBothFinishWithoutLeftovers)
{
    // Both runs write into the same custom output folder.
    m_store.values.insert(settings::kOutputLocationMode, QString("custom"));
    m_store.values.insert(settings::kOutputCustomDirectory, path("shared"));
    const QList<FileModel> first = photos("first", 5);
    const QList<FileModel> second = photos("second", 5);
    const QList<QByteArray> sources = digests(first + second);
    // runInto starts a run without waiting for it, so both runs work at the same time and replace
    // each other's outputs.
    auto runInto = [this](const QList<FileModel>& files, const QString& model) {
        return m_service.processFilesPipeline(files,
                                              {.convertConcurrency = 2,
                                               .writeConcurrency = 2,
                                               .camera = {"Sony", model},
                                               .existing = ExistingOutputs::replace},
                                              {});
    };
    auto one = runInto(first, "α1");
    auto two = runInto(second, "α9 II");
    EXPECT_EQ(successes(waitForTask(std::move(one))), 5);
    EXPECT_EQ(successes(waitForTask(std::move(two))), 5);

    // The same five names from both runs, replacing: each output is one run's whole file.
    QStringList expected;
    for (int i = 0; i < 5; ++i) {
        const QString output = QString("IMG_%1_modified.dng").arg(i);
        expected << output;
        const QString model = tagsOf(path("shared/" + output)).value("Model").toString();
        // "α9 II" is written as ILCE-9M2. Each output must be one run's complete file, never a mix
        // of the two.
        EXPECT_TRUE(model == "ILCE-1" || model == "ILCE-9M2") << model.toStdString();
    }
    // Only the five shared output names exist, with no temporary files from either run.
    EXPECT_EQ(entriesOf("shared"), expected);
    EXPECT_EQ(digests(first + second), sources);
}

TEST_F(PipelineFaultTest, AConvertersTiffFailsThatFileWithTheReason)
{
    // For inputs named *TIFF*, the converter script writes a bare TIFF header instead of copying
    // the template DNG.
    m_environment.set("DNG_CONVERTER_PATH",
                      writeScript("tiff-converter", kTiffConverterScript).toUtf8());
    const QList<FileModel> files{raw("t/IMG_TIFF.CR3"), raw("t/IMG_2.CR3")};
    const QList<QByteArray> sources = digests(files);
    const QList<ProcessResult> results = run(files, "Sony", "α1");
    ASSERT_EQ(results.size(), 2);
    for (const ProcessResult& result : results) {
        if (result.filePath.endsWith("IMG_TIFF.CR3")) {
            EXPECT_EQ(result.message, "DNG转换失败");
            EXPECT_EQ(result.reason, "Adobe DNG Converter did not write a DNG: it is a TIFF "
                                     "image without a DNG version");
        } else {
            EXPECT_TRUE(result.succeeded());
        }
    }
    // The file that failed leaves no output behind, while the other file is written normally.
    EXPECT_EQ(entriesOf("t"), QStringList({"IMG_2.CR3", "IMG_2_modified.dng", "IMG_TIFF.CR3"}));
    EXPECT_EQ(digests(files), sources);
}

} // namespace
} // namespace velto

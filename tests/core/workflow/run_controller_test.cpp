#include "support/workflow_fixture.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTimer>

namespace velto {
namespace {

using std::chrono::seconds;
using testing::waitForTask;

class RunControllerTest : public testing::WorkflowFixture {
protected:
    void SetUp() override
    {
        WorkflowFixture::SetUp();
        QObject::connect(&run(), &RunController::processingChanged,
                         [this] { m_sawProcessing = m_sawProcessing || run().isProcessing(); });
    }

    FileProgress progressOf(const QString& relative)
    {
        return table().progress().value(path(relative));
    }

    bool m_sawProcessing = false;
};

TEST_F(RunControllerTest, RefusesToStartWithoutFilesOrCameras)
{
    waitForTask(run().processFiles());
    EXPECT_EQ(notices(), QList<Notice>({{"No file selected", TopBannerVariant::info, seconds(2)}}));

    // One file has its own camera, the other none, and there is no camera for all files.
    pick({"a/IMG_1.dng", "a/IMG_2.dng"});
    cameras().setFileCamera(path("a/IMG_1.dng"), "Sony", "α1");
    notices().clear();
    waitForTask(run().processFiles());
    EXPECT_EQ(notices(), QList<Notice>({{"Choose a camera brand and model for every file (for all "
                                         "files at once or one by one)",
                                         TopBannerVariant::warning, seconds(3)}}));
    EXPECT_FALSE(m_sawProcessing);
}

TEST_F(RunControllerTest, OnlyDngFilesRunWithoutLookingForTheConverter)
{
    // A converter is reachable, but DNG files never ask for it.
    installConverter();
    pick({"d/IMG_1.dng", "d/IMG_2.DNG"});
    cameras().setGlobalCamera("Sony", "α7R V");
    waitForTask(run().processFiles());

    EXPECT_FALSE(store().values.contains(settings::kDngConverterPath));
    EXPECT_EQ(m_recorder->installDialogs, 0);
    EXPECT_EQ(m_recorder->messages(), QStringList({"Processing 2 files…"}));
    EXPECT_EQ(run().summaryText(), "Finished: 2 done, 0 failed, 0 skipped");
    EXPECT_FALSE(run().isProcessing());
    EXPECT_TRUE(m_sawProcessing);
    EXPECT_EQ(progressOf("d/IMG_1.dng"), FileProgress::done());
    EXPECT_TRUE(QFile::exists(path("d/IMG_2_modified.dng")));
}

TEST_F(RunControllerTest, ARawFileWithoutAConverterAsksForTheInstallDialog)
{
    writeRaw("r/IMG_1.CR3");
    pick({"r/IMG_1.CR3"});
    cameras().setGlobalCamera("Canon", "EOS R5");
    waitForTask(run().processFiles());
    EXPECT_EQ(m_recorder->installDialogs, 1);
    EXPECT_EQ(notices(), QList<Notice>({{"DNG Converter Not Detected", TopBannerVariant::warning,
                                         seconds(3)}}));
    EXPECT_EQ(converter().status(), DngConverterStatus::unavailable) << "the status is shared";
    EXPECT_FALSE(m_sawProcessing);
}

TEST_F(RunControllerTest, TheConverterIsLookedForOncePerRun)
{
    installConverter();
    writeRaw("once/IMG_1.CR3");
    writeRaw("once/IMG_2.NEF");
    pick({"once/IMG_1.CR3", "once/IMG_2.NEF"});
    cameras().setGlobalCamera("Nikon", "Z8");
    int detections = 0;
    QObject::connect(&converter(), &ConverterStatus::changed, [&] { ++detections; });
    waitForTask(run().processFiles());
    EXPECT_EQ(detections, 1);
    EXPECT_EQ(converter().path(), path("converter"));
    EXPECT_EQ(run().summary()->done, 2);
}

TEST_F(RunControllerTest, AFailedConversionEndsInAWarningSummaryWithTheReason)
{
    installConverter();
    for (const char* name : {"f/IMG_1.CR3", "f/IMG_2.CR3", "f/IMG_BAD.CR3", "f/IMG_5.ARW"})
        writeRaw(name);
    pick({"f/IMG_1.CR3", "f/IMG_2.CR3", "f/IMG_BAD.CR3", "f/IMG_4.dng", "f/IMG_5.ARW"});
    cameras().setGlobalCamera("Nikon", "Z8");
    waitForTask(run().processFiles());
    EXPECT_EQ(run().summaryText(), "Finished: 4 done, 1 failed, 0 skipped");
    EXPECT_EQ(run().summary()->failedFiles, QStringList({path("f/IMG_BAD.CR3")}));
    EXPECT_EQ(progressOf("f/IMG_BAD.CR3"),
              FileProgress(FileProcessStatus::failed, 0, QStringLiteral("DNG转换失败"),
                           "Adobe DNG Converter exited with status 4: cannot convert"));
    EXPECT_FALSE(run().isProcessing());
}

TEST_F(RunControllerTest, AStoppedRunReportsTheRestCancelledAndEnds)
{
    m_environment.set("PID_LOG", path("pids.log").toUtf8());
    m_environment.set("DNG_CONVERTER_PATH",
                      writeScript("hanging-converter", testing::kHangingConverterScript).toUtf8());
    writeRaw("h/IMG_1.CR3");
    pick({"h/IMG_1.CR3", "h/IMG_2.dng"});
    cameras().setGlobalCamera("Sony", "α1");
    run().cancelProcessing(); // no run: nothing happens

    // Stopped once the converter says it hangs.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (testing::fileLines(path("converter.log")).contains("hanging"))
            run().cancelProcessing();
    });
    watch.start(10);
    waitForTask(run().processFiles());

    EXPECT_FALSE(run().isProcessing());
    const FileProgress cancelled(FileProcessStatus::cancelled, 0, std::nullopt,
                                 "the run was cancelled");
    EXPECT_EQ(progressOf("h/IMG_1.CR3"), cancelled);
    EXPECT_EQ(progressOf("h/IMG_2.dng"), cancelled);
    EXPECT_EQ(run().summaryText(), "Stopped: 0 done, 0 failed, 2 skipped");
    EXPECT_EQ(table().statusText(0), "Stopped") << "the unfinished rows say so";
    EXPECT_EQ(table().statusText(1), "Stopped");
    EXPECT_EQ(QDir(path("h")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"IMG_1.CR3", "IMG_2.dng"}));
}

TEST_F(RunControllerTest, ASecondStartWhileTheFirstRunsDoesNothing)
{
    pick({"s/IMG_1.dng"});
    cameras().setGlobalCamera("Leica", "M8");
    auto first = run().processFiles();
    auto second = run().processFiles();
    waitForTask(std::move(second));
    waitForTask(std::move(first));
    EXPECT_EQ(m_recorder->messages().count("Processing 1 file…"), 1);
    EXPECT_EQ(exiftoolEvents().count("start"), 1 + 1) << "one read, then one writer for the file";

    // Once finished, a new start runs again.
    waitForTask(run().processFiles());
    EXPECT_EQ(m_recorder->messages().count("Processing 1 file…"), 2);
}

TEST_F(RunControllerTest, EachRowSaysHowItEndedAndTheSummaryStaysUntilDismissed)
{
    // Three DNGs, one file that cannot be read and a RAW file with no converter found: the
    // person goes on with the DNG files.
    testing::FakeRunQuestions questions;
    run().setQuestions(&questions);
    QDir().mkpath(path("m"));
    QFile broken(path("m/IMG_BAD.dng"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.close();
    writeRaw("m/IMG_5.CR3");
    pick({"m/IMG_1.dng", "m/IMG_2.dng", "m/IMG_3.dng", "m/IMG_BAD.dng", "m/IMG_5.CR3"});
    EXPECT_EQ(table().statusText(3), "Not readable: File is empty") << "said before any run";
    cameras().setGlobalCamera("Sony", "α1");
    QList<std::pair<int, int>> progress;
    QObject::connect(&run(), &RunController::progressChanged,
                     [&](int finished, int total) { progress << std::make_pair(finished, total); });
    waitForTask(run().processFiles());

    EXPECT_EQ(questions.converterAsked, (QList<std::pair<int, int>>{{1, 3}}));
    EXPECT_EQ(m_recorder->installDialogs, 0);
    EXPECT_EQ(table().statusText(0), "Done: IMG_1_modified.dng");
    EXPECT_EQ(table().statusText(3), "Failed: Not readable: File is empty");
    EXPECT_EQ(table().statusText(4), "Skipped: Adobe DNG Converter not found");
    EXPECT_EQ(run().summaryText(), "Finished: 3 done, 1 failed, 1 skipped");
    EXPECT_EQ(run().summary()->outputs,
              QStringList({path("m/IMG_1_modified.dng"), path("m/IMG_2_modified.dng"),
                           path("m/IMG_3_modified.dng")}));
    EXPECT_EQ(progress.first(), std::make_pair(2, 5)) << "the settled files count at once";
    EXPECT_EQ(progress.last(), std::make_pair(5, 5));

    run().showOutputs();
    run().showInFolder(1);
    run().showInFolder(3); // no output: nothing
    EXPECT_EQ(m_platform.fileManager->shown,
              (QList<QStringList>{run().summary()->outputs, {path("m/IMG_2_modified.dng")}}));
    run().dismissSummary();
    EXPECT_FALSE(run().summary());
    EXPECT_EQ(table().statusText(0), "Done: IMG_1_modified.dng") << "the rows keep theirs";
}

TEST_F(RunControllerTest, RetryRunsOnlyTheFailedFiles)
{
    installConverter();
    for (const char* name : {"r/IMG_1.CR3", "r/IMG_BAD.CR3"})
        writeRaw(name);
    pick({"r/IMG_1.CR3", "r/IMG_BAD.CR3", "r/IMG_3.dng"});
    cameras().setGlobalCamera("Nikon", "Z8");
    waitForTask(run().processFiles());
    ASSERT_EQ(run().summary()->failedFiles, QStringList({path("r/IMG_BAD.CR3")}));

    waitForTask(run().retryFailed());
    QStringList converted = testing::fileLines(path("converter.log"));
    converted.sort();
    EXPECT_EQ(converted,
              QStringList({path("r/IMG_1.CR3"), path("r/IMG_BAD.CR3"), path("r/IMG_BAD.CR3")}))
        << "the converter saw the failed file again, and only it";
    EXPECT_EQ(run().summaryText(), "Finished: 0 done, 1 failed, 0 skipped");
    EXPECT_EQ(table().rowStatus(0), FileTableModel::RowStatus::done) << "the others keep theirs";
    EXPECT_EQ(table().rowStatus(1), FileTableModel::RowStatus::failed);
}

TEST_F(RunControllerTest, ExistingOutputsAreAskedAboutOnceAndHandledAsAnswered)
{
    testing::FakeRunQuestions questions;
    run().setQuestions(&questions);
    pick({"e/IMG_1.dng", "e/IMG_2.dng"});
    cameras().setGlobalCamera("Sony", "α1");
    waitForTask(run().processFiles());
    EXPECT_TRUE(questions.existingAsked.isEmpty()) << "nothing to ask the first time";
    const QString output = path("e/IMG_1_modified.dng");
    const QByteArray first = testing::fileDigest(output);
    const QDateTime firstTime = QFileInfo(output).lastModified();

    const struct {
        std::optional<ExistingOutputs> answer;
        const char* summary;
        bool sameOutput;
    } cases[] = {
        {ExistingOutputs::skip, "Finished: 0 done, 0 failed, 2 skipped", true},
        {std::nullopt, "Finished: 0 done, 0 failed, 2 skipped", true}, // cancelled: no run
        {ExistingOutputs::keepBoth, "Finished: 2 done, 0 failed, 0 skipped", true},
        {ExistingOutputs::replace, "Finished: 2 done, 0 failed, 0 skipped", false},
    };
    cameras().setGlobalCamera("Sony", "α9 II");
    for (const auto& c : cases) {
        questions.existingAnswer = c.answer;
        waitForTask(run().processFiles());
        EXPECT_EQ(questions.existingAsked.last(), 2);
        EXPECT_EQ(run().summaryText(), c.summary);
        EXPECT_EQ(testing::fileDigest(output) == first, c.sameOutput);
        if (c.sameOutput)
            EXPECT_EQ(QFileInfo(output).lastModified(), firstTime);
    }
    EXPECT_TRUE(QFile::exists(path("e/IMG_2_modified-2.dng")));
}

} // namespace
} // namespace velto

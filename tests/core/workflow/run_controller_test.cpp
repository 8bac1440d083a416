#include "support/workflow_fixture.h"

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
    EXPECT_EQ(notices(), QList<Notice>({{"请为所有文件选择相机品牌和型号（可用全局或单文件自定义）",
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
    EXPECT_EQ(m_recorder->messages(),
              QStringList({"开始处理 2 个文件…", "处理完成：成功 2/2 个文件"}));
    EXPECT_EQ(notices().last().variant, TopBannerVariant::success);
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
    EXPECT_EQ(m_recorder->messages().last(), "处理完成：成功 2/2 个文件");
}

TEST_F(RunControllerTest, AFailedConversionEndsInAWarningSummaryWithTheReason)
{
    installConverter();
    for (const char* name : {"f/IMG_1.CR3", "f/IMG_2.CR3", "f/IMG_BAD.CR3", "f/IMG_5.ARW"})
        writeRaw(name);
    pick({"f/IMG_1.CR3", "f/IMG_2.CR3", "f/IMG_BAD.CR3", "f/IMG_4.dng", "f/IMG_5.ARW"});
    cameras().setGlobalCamera("Nikon", "Z8");
    waitForTask(run().processFiles());
    EXPECT_EQ(notices().last(),
              (Notice{"处理完成：成功 4/5 个文件", TopBannerVariant::warning, seconds(3)}));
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
    EXPECT_EQ(notices().last(),
              (Notice{"处理完成：成功 0/2 个文件", TopBannerVariant::warning, seconds(3)}));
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
    EXPECT_EQ(m_recorder->messages().count("开始处理 1 个文件…"), 1);
    EXPECT_EQ(exiftoolEvents().count("start"), 1 + 1) << "one read, then one writer for the file";

    // Once finished, a new start runs again.
    waitForTask(run().processFiles());
    EXPECT_EQ(m_recorder->messages().count("开始处理 1 个文件…"), 2);
}

} // namespace
} // namespace velto

#include "support/workflow_fixture.h"

#include <QTest>
#include <QThread>

namespace velto {
namespace {

using std::chrono::seconds;
using testing::waitForTask;

class FileIntakeTest : public testing::WorkflowFixture {};

TEST_F(FileIntakeTest, PickedFilesAppearAtOnceAndFillInFromExifTool)
{
    store().values.insert(settings::kDefaultDirectory, path("home"));
    QDir().mkpath(path("home"));
    testing::DebugLogCapture log;
    pick({"card/DCIM/IMG_1.dng", "card/DCIM/IMG_2.dng", "card/DCIM/IMG_3.dng"}, false);

    EXPECT_EQ(files().size(), 3);
    EXPECT_TRUE(intake().isLoading());
    EXPECT_EQ(intake().loadedCount(), 0);
    EXPECT_EQ(intake().totalCount(), 3);
    EXPECT_EQ(files().first().exifModel(), std::nullopt);
    EXPECT_TRUE(table().isUnread(0));
    EXPECT_EQ(table().index(0, FileTableModel::deviceColumn).data(), "Loading…");
    EXPECT_GT(files().first().size(), 0);
    EXPECT_EQ(m_platform.fileDialog->fileRequests.first(), FileIntake::acceptedExtensions());
    EXPECT_EQ(FileIntake::acceptedExtensions().size(), 42);
    EXPECT_TRUE(FileIntake::acceptedExtensions().contains("CR3"));

    waitUntilLoaded();
    EXPECT_EQ(intake().loadedCount(), 3);
    EXPECT_EQ(intake().totalCount(), 3);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(files().at(row).exifModel(), "Canon EOS R5");
        EXPECT_FALSE(table().isUnread(row));
        EXPECT_EQ(table().readFailure(row), std::nullopt);
    }
    EXPECT_EQ(store().values.value(settings::kDefaultDirectory).toString(), path("card/DCIM"));
    EXPECT_TRUE(log.contains("选择文件前切换到默认目录: " + path("home")));
    EXPECT_TRUE(log.contains("已保存默认目录: " + path("card/DCIM")));

    // The dialog starts where the last pick was; the working directory is never changed.
    const QString workingDirectory = QDir::currentPath();
    waitForTask(intake().selectFiles());
    EXPECT_EQ(m_platform.fileDialog->fileStartFolders,
              QList<std::optional<QString>>({path("home"), path("card/DCIM")}));
    EXPECT_EQ(QDir::currentPath(), workingDirectory);
}

TEST_F(FileIntakeTest, AFileThatCannotBeReadIsMarkedWithWhyAndNeverLeftLoading)
{
    // A photo's name, ExifTool's verdict: an empty file.
    QDir().mkpath(path("bad"));
    QFile empty(path("bad/IMG_EMPTY.CR3"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    pick({"bad/IMG_EMPTY.CR3", "bad/IMG_2.dng"});

    const int row = *table().rowOf(path("bad/IMG_EMPTY.CR3"));
    EXPECT_FALSE(table().isUnread(row));
    ASSERT_TRUE(table().readFailure(row));
    EXPECT_TRUE(table().readFailure(row)->contains("empty", Qt::CaseInsensitive))
        << table().readFailure(row)->toStdString();
    EXPECT_NE(table().index(row, FileTableModel::deviceColumn).data(), "Loading…");
    EXPECT_EQ(table().readFailure(*table().rowOf(path("bad/IMG_2.dng"))), std::nullopt);
}

TEST_F(FileIntakeTest, ReadsShareAsManyExifToolsAsThePoolHoldsAndTheyLeaveWhenIdle)
{
    // Each ExifTool waits for the test's go before reading, so the reads of a pick are all
    // under way together.
    m_environment.set("GO", path("go").toUtf8());
    store().values.insert(settings::kExifToolPath,
                          writeScript("waiting-exiftool",
                                      "echo start >> \"$EXIFTOOL_LOG\"\n"
                                      "while [ ! -e \"$GO\" ]; do sleep 0.01; done\n"
                                      "/usr/bin/exiftool \"$@\"\n"
                                      "echo exit >> \"$EXIFTOOL_LOG\"\n"));
    const int pool = m_services->fileService.readersAtOnce();
    ASSERT_EQ(pool, std::clamp(QThread::idealThreadCount(), 2, 4)) << "one per processor";
    for (const int count : {2, 10}) {
        SCOPED_TRACE(count);
        QFile::remove(path("exiftool.log"));
        QFile::remove(path("go"));
        QStringList picked;
        for (int i = 0; i < count; ++i)
            picked << QString("n%1/IMG_%2.dng").arg(count).arg(i);
        pick(picked, false);
        const int expected = std::min(count, pool);
        EXPECT_TRUE(QTest::qWaitFor([&] { return exiftoolEvents().count("start") == expected; }));
        QFile go(path("go"));
        ASSERT_TRUE(go.open(QIODevice::WriteOnly));
        go.close();
        waitUntilLoaded();
        EXPECT_EQ(files().last().exifModel(), "Canon EOS R5");
        // One process per reader, not per photo, and each leaves by itself once idle.
        EXPECT_EQ(exiftoolEvents().count("start"), expected);
        EXPECT_TRUE(QTest::qWaitFor([&] { return exiftoolEvents().count("exit") == expected; }));
    }
}

TEST_F(FileIntakeTest, ACameraChosenDuringTheReadSurvivesIt)
{
    pick({"c/IMG_1.dng"}, false);
    cameras().setFileCamera(path("c/IMG_1.dng"), "Fujifilm", "X-T5");
    waitUntilLoaded();
    const FileModel file = files().first();
    EXPECT_EQ(file.exifModel(), "Canon EOS R5");
    EXPECT_TRUE(file.useCustomCamera());
    EXPECT_EQ(file.customModel(), "X-T5");
}

TEST_F(FileIntakeTest, OverlappingPicksKeepLoadingUntilEveryReadIsDone)
{
    pick({"o/IMG_1.dng", "o/IMG_2.dng", "o/IMG_3.dng"}, false);
    pick({"o/IMG_4.dng", "o/IMG_5.dng", "o/IMG_1.dng"}, false);
    EXPECT_EQ(files().size(), 5) << "an already listed path is not added again";
    EXPECT_EQ(intake().totalCount(), 5);
    int loadingEndedAt = -1;
    QObject::connect(&intake(), &FileIntake::loadingChanged, [&] {
        if (!intake().isLoading() && loadingEndedAt < 0)
            loadingEndedAt = intake().loadedCount();
    });
    waitUntilLoaded();
    EXPECT_EQ(loadingEndedAt, 5);
    for (const FileModel& file : files())
        EXPECT_EQ(file.exifMake(), "Canon") << file.name().toStdString();
}

TEST_F(FileIntakeTest, AResultForARemovedFileIsDroppedButCounted)
{
    QDir().mkpath(path("x"));
    ASSERT_TRUE(testing::writeTestDng(path("x/IMG_2.dng"), {.model = "second"}));
    pick({"x/IMG_1.dng", "x/IMG_2.dng"}, false);
    intake().removeFile(0);
    waitUntilLoaded();
    ASSERT_EQ(files().size(), 1);
    EXPECT_EQ(files().first().name(), "IMG_2.dng");
    EXPECT_EQ(files().first().exifModel(), "second");
    EXPECT_EQ(intake().loadedCount(), 2);
}

TEST_F(FileIntakeTest, DropsAddPhotosAndCountTheRestButNotDuringARun)
{
    pick({"drop/IMG_1.dng"});
    QFile note(path("drop/notes.txt"));
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.close();
    QDir().mkpath(path("drop/more"));
    ASSERT_TRUE(testing::writeTestDng(path("drop/more/IMG_2.DNG")));
    intake().addPaths({path("drop/more"), path("drop/notes.txt"), path("drop/gone.CR3")});
    waitUntilLoaded();
    EXPECT_EQ(files().size(), 2);
    EXPECT_EQ(files().last().path(), path("drop/more/IMG_2.DNG"));
    EXPECT_EQ(notices(), QList<Notice>({{"Skipped 2 items that are not RAW or DNG photos",
                                         TopBannerVariant::info, seconds(3)}}));
    // A drop never moves the file dialog's start folder.
    EXPECT_EQ(store().values.value(settings::kDefaultDirectory).toString(), path("drop"));

    table().beginRun(files());
    intake().addPaths({path("drop/more")});
    EXPECT_EQ(files().size(), 2);
}

TEST_F(FileIntakeTest, CancellingThePickChangesNothingAndAFailingDialogIsTheErrorMessage)
{
    waitForTask(intake().selectFiles());
    EXPECT_TRUE(files().isEmpty());
    EXPECT_FALSE(intake().isLoading());

    m_platform.fileDialog->failure = "no portal";
    waitForTask(intake().selectFiles());
    EXPECT_EQ(m_workflow->errorMessage().text(), "Cannot pick files: no portal");
}

TEST_F(FileIntakeTest, StartUpRemembersHomeAsTheDefaultFolder)
{
    QDir().mkpath(path("home"));
    testing::DebugLogCapture log;
    intake().initializeDefaultDirectory();
    EXPECT_EQ(store().values.value(settings::kDefaultDirectory).toString(), path("home"));
    EXPECT_TRUE(log.contains("初始化默认目录: " + path("home")));
    EXPECT_TRUE(log.contains("应用启动时已切换到默认目录: " + path("home")));
}

} // namespace
} // namespace velto

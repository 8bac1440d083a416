// The file table as a photographer uses it: the real widgets of the window, driven with
// QTest input, over generated DNGs, the real ExifTool and stand-in converters.

#include "app/main_screen.h"
#include "app/velto_studio_app.h"
#include "pages/files/file_processing_area.h"
#include "pages/files/file_table_view.h"
#include "pages/files/output_location_field.h"
#include "pages/files/processing_speed_control.h"
#include "settings/settings_keys.h"
#include "support/app_window_fixture.h"
#include "support/dng_writer.h"
#include "support/exiftool_fixture.h"
#include "support/fake_platform.h"
#include "support/file_contents.h"
#include "support/printers.h"
#include "support/scoped_environment.h"
#include "widgets/top_banner.h"
#include "workflow/file_table_model.h"
#include "workflow/processing_speed.h"
#include "workflow/workflow.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAccessible>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace velto {
namespace {

class FileTableTest : public testing::AppWindowFixture {
protected:
    void SetUp() override
    {
        AppWindowFixture::SetUp();
        m_area = m_window.findChild<FileProcessingArea*>();
        ASSERT_TRUE(m_area);
    }

    FileTableModel& model() const { return workflow().fileTable(); }
    FileTableView& table() const { return m_area->table(); }
    QString cell(int row, FileTableModel::Column column) const
    {
        return model().index(row, column).data().toString();
    }

    // Clicks the start button and waits until the run has ended.
    void startAndWait()
    {
        QSignalSpy processing(&workflow().run(), &RunController::processingChanged);
        click("startButton");
        ASSERT_TRUE(QTest::qWaitFor([&] { return processing.size() >= 2; }, 60000));
        EXPECT_FALSE(workflow().run().isProcessing());
    }

    static QJsonObject tagsOf(const QString& file)
    {
        QProcess exiftool;
        exiftool.start("/usr/bin/exiftool", {"-j", file});
        exiftool.waitForFinished(-1);
        return QJsonDocument::fromJson(exiftool.readAllStandardOutput()).array().first().toObject();
    }

    QString bannerText() const
    {
        QWidget* banner = TopBannerHost::of(m_screen)->currentBanner();
        return banner ? banner->findChild<QLabel*>("topBannerMessage")->text() : QString();
    }

    FileProcessingArea* m_area = nullptr;
};

TEST_F(FileTableTest, PickedPhotosAreReadStartedAndWrittenFromTheWindow)
{
    QStringList photos;
    for (int i = 0; i < 4; ++i)
        photos << dng(QString("card/IMG_%1.dng").arg(i));
    // After each row's read, how many rows still wait for theirs.
    QList<int> stillUnread;
    QObject::connect(&model(), &FileTableModel::dataChanged, [&] {
        int unread = 0;
        for (int row = 0; row < model().rowCount(); ++row)
            unread += model().isUnread(row);
        stillUnread << unread;
    });
    pick(photos, false);

    // One row per file at once, each "Loading…" until its read is done.
    EXPECT_TRUE(m_area->isVisible());
    ASSERT_EQ(model().rowCount(), 4);
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(cell(row, FileTableModel::deviceColumn), "Loading…");
        EXPECT_EQ(cell(row, FileTableModel::capturedColumn), "Loading…");
    }
    EXPECT_TRUE(find<QLabel>("loadingText")->text().startsWith("Loading… 0/4"));
    EXPECT_FALSE(button("clearSelectedButton")->isEnabled());
    EXPECT_FALSE(button("processingSpeed")->isEnabled());
    EXPECT_FALSE(button("startButton")->isEnabled());
    EXPECT_EQ(button("startButton")->text(), "Reading files…");
    QSignalSpy finished(&workflow().intake(), &FileIntake::readsFinished);
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_EQ(stillUnread, QList<int>({3, 2, 1, 0})) << "rows fill in one by one";
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(cell(row, FileTableModel::deviceColumn), "Canon EOS R5");
        EXPECT_EQ(cell(row, FileTableModel::capturedColumn), "2024:05:01 10:20:30");
    }
    EXPECT_FALSE(find<QLabel>("loadingText")->isVisible());
    EXPECT_EQ(button("startButton")->text(), "Start conversion");

    // The camera for all files, through the controller; one file has its own.
    workflow().cameras().setGlobalCamera("Nikon", "Z6 III");
    workflow().cameras().setFileCameraAt(1, "Olympus", "OM-1");
    EXPECT_EQ(button("globalCameraButton")->accessibleName(), "Nikon Z6 III");
    EXPECT_EQ(cell(0, FileTableModel::cameraColumn), "Nikon Z6 III");
    EXPECT_EQ(cell(1, FileTableModel::cameraColumn), "Olympus OM-1");

    // During the run the delete buttons give way to the progress.
    QStringList actionsDuringRun;
    QObject::connect(&workflow().run(), &RunController::processingChanged, [&] {
        if (workflow().run().isProcessing())
            actionsDuringRun << cell(0, FileTableModel::actionsColumn);
    });
    QHash<int, QString> lastProgress;
    QObject::connect(&model(), &FileTableModel::dataChanged, [&](const QModelIndex& from) {
        if (model().rowStatus(from.row()) == FileTableModel::RowStatus::inRun)
            lastProgress[from.row()] = cell(from.row(), FileTableModel::actionsColumn);
    });
    startAndWait();
    EXPECT_EQ(actionsDuringRun, QStringList{"Queued…"});
    EXPECT_EQ(find<QLabel>("runSummaryText")->text(), "Finished: 4 done, 0 failed, 0 skipped");
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(lastProgress.value(row), "Done 100.0%") << row;
        EXPECT_EQ(cell(row, FileTableModel::actionsColumn),
                  QString("Done: IMG_%1_modified.dng").arg(row))
            << "each row keeps how it ended";
    }
    EXPECT_EQ(model().index(0, FileTableModel::actionsColumn).data(Qt::AccessibleTextRole),
              "Done: IMG_0_modified.dng; Remove")
        << "the delete buttons are back, beside the outcome";

    EXPECT_EQ(tagsOf(path("card/IMG_0_modified.dng")).value("UniqueCameraModel").toString(),
              "Nikon Z 6_3");
    EXPECT_EQ(tagsOf(path("card/IMG_1_modified.dng")).value("Make").toString(),
              "OM Digital Solutions");
}

TEST_F(FileTableTest, StopEndsARunWhoseConverterHangsAndLeavesNothing)
{
    m_environment.set(
        "DNG_CONVERTER_PATH",
        testing::writeExecutable(path("hanging-converter"), testing::kHangingConverterScript)
            .toUtf8());
    QStringList photos{dng("stop/IMG_1.dng")};
    for (const char* name : {"stop/IMG_2.CR3", "stop/IMG_3.CR3"}) {
        ASSERT_TRUE(testing::writeTestDng(path(name)));
        photos << path(name);
    }
    pick(photos);
    workflow().cameras().setGlobalCamera("Sony", "α1");
    EXPECT_FALSE(button("stopButton")->isVisible());
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (testing::fileLines(path("converter.log")).contains("hanging") &&
            button("stopButton")->isVisible()) {
            watch.stop();
            QTest::mouseClick(button("stopButton"), Qt::LeftButton);
        }
    });
    watch.start(10);
    startAndWait();

    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(model().progressOf(row)->status(), FileProcessStatus::cancelled) << row;
        EXPECT_EQ(model().progressOf(row)->reason(), "the run was cancelled") << row;
        EXPECT_EQ(cell(row, FileTableModel::actionsColumn), "Stopped") << row;
    }
    EXPECT_EQ(find<QLabel>("runSummaryText")->text(), "Stopped: 0 done, 0 failed, 3 skipped");
    EXPECT_FALSE(button("stopButton")->isVisible());
    EXPECT_EQ(QDir(path("stop")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"IMG_1.dng", "IMG_2.CR3", "IMG_3.CR3"}));
}

TEST_F(FileTableTest, EmptyStateReadingStateAndCellsWithoutData)
{
    // No files: the count is 0, nothing to clear, and starting is still possible.
    EXPECT_EQ(find<QLabel>("fileCountTitle")->text(), "Selected files (0)");
    EXPECT_FALSE(button("clearSelectedButton")->isEnabled());
    EXPECT_TRUE(button("startButton")->isEnabled());
    EXPECT_EQ(find<OutputLocationField>("outputLocationField")->pathText(), "No file selected");

    // A photo whose make and model are empty: "—", nothing to copy.
    pick({dng("plain/IMG_1.dng", {.make = "", .model = ""})});
    EXPECT_EQ(cell(0, FileTableModel::deviceColumn), "—");
    EXPECT_FALSE(model()
                     .index(0, FileTableModel::deviceColumn)
                     .data(FileTableModel::copyTextRole)
                     .isValid());
    QSignalSpy copies(&table(), &FileTableView::copyRequested);
    const QPoint device =
        table().visualRect(model().index(0, FileTableModel::deviceColumn)).center();
    QTest::mousePress(table().viewport(), Qt::LeftButton, {}, device);
    EXPECT_FALSE(copies.wait(900)) << "a long press on \"—\" copies nothing";
    QTest::mouseRelease(table().viewport(), Qt::LeftButton, {}, device);

    // A long press on the name copies it, with its banner; so does the menu's "Copy".
    const QPoint name = table().visualRect(model().index(0, FileTableModel::nameColumn)).center();
    QTest::mousePress(table().viewport(), Qt::LeftButton, {}, name);
    ASSERT_TRUE(copies.wait(5000));
    QTest::mouseRelease(table().viewport(), Qt::LeftButton, {}, name);
    EXPECT_EQ(m_fake.clipboard->text, "IMG_1.dng");
    EXPECT_EQ(bannerText(), "File name copied to clipboard");
    EXPECT_EQ(model().index(0, FileTableModel::nameColumn).data(Qt::ToolTipRole),
              "IMG_1.dng\n" + path("plain/IMG_1.dng"));
}

TEST_F(FileTableTest, TheOutputFieldShowsAndStoresTheOutputLocation)
{
    pick({dng("shoot/IMG_1.dng")});
    auto* field = find<OutputLocationField>("outputLocationField");
    EXPECT_EQ(field->pathText(), path("shoot"));
    EXPECT_EQ(field->shownText(), "Beside each photo");
    EXPECT_EQ(field->accessibleName(), "Output Location: Beside each photo");

    // "custom" without a folder: the first file's folder.
    m_fake.preferences->values.insert(settings::kOutputLocationMode, QString("custom"));
    m_fake.preferences->values.insert(settings::kOutputCustomDirectory, QString());
    field->refresh();
    EXPECT_EQ(field->pathText(), path("shoot"));

    // Picking a folder stores it, then the mode, and shows it; the picker starts at the
    // first file's folder.
    m_fake.fileDialog->nextDirectory = path("edited");
    m_fake.preferences->writes.clear();
    QTest::mouseClick(field, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->pathText() == path("edited"); }, 5000));
    EXPECT_EQ(m_fake.preferences->writes,
              QStringList({settings::kOutputCustomDirectory, settings::kOutputLocationMode}));
    EXPECT_EQ(m_fake.fileDialog->directoryRequests.last(), path("shoot"));
    EXPECT_EQ(m_fake.preferences->values.value(settings::kOutputLocationMode), "custom");
    // A path too long for the field shows its end, the folder's own name.
    EXPECT_EQ(field->shownText(), path("edited"));
    const QString shown = find<QLabel>("outputLocationPath")->text();
    EXPECT_TRUE(shown.endsWith("edited")) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith(QChar(0x2026)) || shown == path("edited")) << shown.toStdString();

    // Cancelling the picker changes nothing.
    m_fake.preferences->writes.clear();
    QTest::mouseClick(field, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_fake.preferences->writes.isEmpty());
    EXPECT_EQ(field->pathText(), path("edited"));
}

TEST_F(FileTableTest, ACopyShowsItsBannerOnlyWhileThePageIsShown)
{
    pick({dng("c/IMG_1.dng")});
    m_area->copy("/out", "Output directory copied to clipboard");
    EXPECT_EQ(bannerText(), "Output directory copied to clipboard");
    TopBannerHost::of(m_screen)->closeCurrent();

    QTest::mouseClick(button(QString("sidebarItem1").toLatin1().constData()), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_area->isVisible(); }, 5000));
    m_area->copy("/elsewhere", "Output directory copied to clipboard");
    EXPECT_EQ(m_fake.clipboard->text, "/elsewhere");
    EXPECT_EQ(bannerText(), "");
}

TEST_F(FileTableTest, AScreenReaderReadsTheCellsAndTheButtons)
{
    pick({dng("a/IMG_1.dng")});
    QAccessibleInterface* accessibleTable = QAccessible::queryAccessibleInterface(&table());
    ASSERT_TRUE(accessibleTable && accessibleTable->tableInterface());
    const auto cellName = [&](FileTableModel::Column column) {
        QAccessibleInterface* cell = accessibleTable->tableInterface()->cellAt(0, column);
        return cell ? cell->text(QAccessible::Name) : QString("<no cell>");
    };
    EXPECT_EQ(cellName(FileTableModel::nameColumn), "IMG_1.dng");
    EXPECT_EQ(cellName(FileTableModel::deviceColumn), "Canon EOS R5");
    EXPECT_EQ(cellName(FileTableModel::cameraColumn), "Select Model");
    EXPECT_EQ(cellName(FileTableModel::actionsColumn), "Remove");
    for (const char* name :
         {"clearSelectedButton", "addMoreFilesButton", "globalCameraButton", "applyToAllButton",
          "outputLocationField", "processingSpeed", "startButton"}) {
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(find(name));
        EXPECT_FALSE(control->text(QAccessible::Name).isEmpty()) << name;
    }
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(button("applyToAllButton"))->text(QAccessible::Name),
        "Apply to all files");
}

TEST_F(FileTableTest, TheSpeedShownIsTheChosenOneUpToTheLimit)
{
    pick({dng("s/IMG_1.dng")});
    auto* speed = find<ProcessingSpeedControl>("processingSpeed");
    EXPECT_EQ(speed->limit(), concurrencyLimit(processorCount()));
    EXPECT_EQ(speed->shownValue(), 4);
    workflow().run().setConcurrency(100);
    EXPECT_EQ(speed->shownValue(), speed->limit());
    const QList<QAction*> speeds = speed->menu()->actions();
    ASSERT_EQ(speeds.size(), speed->limit());
    EXPECT_TRUE(speeds.last()->isChecked());
    EXPECT_EQ(speed->menu()->width(), 100);
    EXPECT_EQ(speed->menu()->maximumHeight(), 420);
    speeds.first()->trigger();
    EXPECT_EQ(workflow().run().concurrency(), 1);
    EXPECT_EQ(speed->accessibleName(), "Processing speed: 1");
}

TEST(ProcessingSpeed, TwiceTheProcessorsBetweenFourAndSixtyFour)
{
    const std::pair<std::optional<int>, int> cases[] = {
        {1, 4}, {2, 4}, {6, 12}, {32, 64}, {48, 64}, {std::nullopt, 8}, {0, 8},
    };
    for (const auto& [processors, limit] : cases)
        EXPECT_EQ(concurrencyLimit(processors), limit) << processors.value_or(-1);
}

} // namespace
} // namespace velto

// What a run leaves on the file page, in the real window with the real ExifTool: each
// row's outcome, the summary and its actions, and the questions asked before a run.

#include "support/app_window_fixture.h"
#include "support/file_contents.h"

#include <gtest/gtest.h>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace velto {
namespace {

class RunResultsTest : public testing::AppWindowFixture {
protected:
    // Waits for the question box `name` and answers it with the button `answer`.
    void answer(const char* name, const char* button)
    {
        QMessageBox* box = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                box = find<QMessageBox>(name);
                return box && box->isVisible();
            },
            10000))
            << name;
        QAbstractButton* chosen = box->findChild<QAbstractButton*>(QString::fromLatin1(button));
        ASSERT_TRUE(chosen) << button;
        QTest::mouseClick(chosen, Qt::LeftButton);
    }

    // Clicks `name` and waits until the run it starts has ended, after `answering` the
    // question it asks, if any.
    void runFrom(const char* name, const std::function<void()>& answering = {})
    {
        QSignalSpy changes(&workflow().run(), &RunController::processingChanged);
        click(name);
        if (answering)
            answering();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return changes.size() >= 2 && !workflow().run().isProcessing(); }, 60000));
    }

    QString status(int row) const { return workflow().fileTable().statusText(row); }
};

TEST_F(RunResultsTest, RowsKeepTheirOutcomesAndTheSummaryOffersOutputsAndRetry)
{
    QStringList photos{dng("m/IMG_1.dng"), dng("m/IMG_2.dng"), dng("m/IMG_3.dng")};
    QFile broken(path("m/IMG_BAD.dng"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.close();
    photos << broken.fileName() << dng("m/IMG_5.CR3");
    pick(photos);
    EXPECT_EQ(status(3), "Not readable: File is empty") << "before any run";
    workflow().cameras().setGlobalCamera("Sony", "α1");
    EXPECT_EQ(workflow()
                  .fileTable()
                  .index(0, FileTableModel::nameColumn)
                  .data(Qt::AccessibleDescriptionRole),
              "Output: " + path("m/IMG_1_modified.dng"));

    // No converter: the DNG files go on when the person says so.
    runFrom("startButton", [this] { answer("missingConverterDialog", "processDngOnlyButton"); });
    EXPECT_EQ(status(0), "Done: IMG_1_modified.dng");
    EXPECT_EQ(status(3), "Failed: Not readable: File is empty");
    EXPECT_EQ(status(4), "Skipped: Adobe DNG Converter not found");
    EXPECT_EQ(text("runSummaryText"), "Finished: 3 done, 1 failed, 1 skipped");
    EXPECT_TRUE(button("showOutputsButton")->isVisible());

    click("showOutputsButton");
    ASSERT_EQ(m_fake.fileManager->shown.size(), 1);
    EXPECT_EQ(m_fake.fileManager->shown.first(),
              QStringList({path("m/IMG_1_modified.dng"), path("m/IMG_2_modified.dng"),
                           path("m/IMG_3_modified.dng")}));

    // A done row's context menu shows its output in its folder.
    QTableView* table = find<QTableView>("fileTable");
    bool menuShown = false;
    QTimer::singleShot(100, [this, &menuShown] {
        QMenu* menu = find<QMenu>("fileTableMenu");
        ASSERT_TRUE(menu);
        menuShown = true;
        QAction* show = menu->findChild<QAction*>("showInFolderAction");
        ASSERT_TRUE(show);
        menu->setActiveAction(show);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    const QRect cell =
        table->visualRect(workflow().fileTable().index(1, FileTableModel::nameColumn));
    QContextMenuEvent event(QContextMenuEvent::Mouse, cell.center(),
                            table->viewport()->mapToGlobal(cell.center()));
    QCoreApplication::sendEvent(table->viewport(), &event);
    EXPECT_TRUE(menuShown);
    ASSERT_EQ(m_fake.fileManager->shown.size(), 2);
    EXPECT_EQ(m_fake.fileManager->shown.last(), QStringList({path("m/IMG_2_modified.dng")}));

    // Retry runs the failed file alone; the done rows keep their outcome.
    runFrom("retryFailedButton");
    EXPECT_EQ(text("runSummaryText"), "Finished: 0 done, 1 failed, 0 skipped");
    EXPECT_EQ(status(0), "Done: IMG_1_modified.dng");

    // The summary stays until dismissed.
    QTest::qWait(50);
    EXPECT_TRUE(find("runSummaryBar")->isVisible());
    click("dismissSummaryButton");
    EXPECT_FALSE(find("runSummaryBar")->isVisible());
}

TEST_F(RunResultsTest, ASecondRunAsksAboutTheOutputsThatExist)
{
    pick({dng("e/IMG_1.dng"), dng("e/IMG_2.dng")});
    workflow().cameras().setGlobalCamera("Sony", "α1");
    runFrom("startButton");
    const QString output = path("e/IMG_1_modified.dng");
    const QByteArray first = testing::fileDigest(output);
    const QDateTime firstTime = QFileInfo(output).lastModified();

    // Enter takes the default answer: skip them.
    runFrom("startButton", [this] {
        QMessageBox* box = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return (box = find<QMessageBox>("existingOutputsDialog")) && box->isVisible(); },
            10000));
        EXPECT_EQ(box->defaultButton()->objectName(), "skipButton");
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(text("runSummaryText"), "Finished: 0 done, 0 failed, 2 skipped");
    EXPECT_EQ(status(0), "Skipped: the output exists");
    EXPECT_EQ(testing::fileDigest(output), first);
    EXPECT_EQ(QFileInfo(output).lastModified(), firstTime);

    runFrom("startButton", [this] { answer("existingOutputsDialog", "keepBothButton"); });
    EXPECT_EQ(status(0), "Done: IMG_1_modified-2.dng");
    EXPECT_EQ(testing::fileDigest(output), first);

    runFrom("startButton", [this] { answer("existingOutputsDialog", "replaceButton"); });
    EXPECT_EQ(status(0), "Done: IMG_1_modified.dng");
}

} // namespace
} // namespace velto

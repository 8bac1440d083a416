// The window by keyboard alone: Tab through the file page, Enter on any button, the
// shortcuts, and the ring that shows where the keyboard is.

#include "support/app_window_fixture.h"
#include "support/file_contents.h"
#include "widgets/accessible_alert.h"
#include "widgets/focus_ring.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace velto {
namespace {

class KeyboardTest : public testing::AppWindowFixture {
protected:
    QWidget* focused() const { return QApplication::focusWidget(); }

    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(focused() ? focused() : &m_window, Qt::Key(key), modifiers);
    }

    // The run's stop question once it is shown.
    QMessageBox* stopQuestion() const
    {
        QMessageBox* box = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                box = m_window.findChild<QMessageBox*>("stopRunDialog");
                return box && box->isVisible();
            },
            5000);
        return box;
    }
};

TEST_F(KeyboardTest, TabLeavesTheTableForTheControlsAfterItAndTheRingFollows)
{
    pick({dng("k/IMG_1.dng"), dng("k/IMG_2.dng")});
    workflow().cameras().setGlobalCamera("Sony", "α1");
    auto* table = find<QTableView>("fileTable");
    table->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Down);
    EXPECT_EQ(table->currentIndex().row(), 1) << "the arrows move inside the table";

    QStringList reached;
    for (int i = 0; i < 8 && focused() != find("startButton"); ++i) {
        press(Qt::Key_Tab);
        reached << focused()->objectName();
    }
    EXPECT_EQ(reached.first(), "globalCameraButton") << "one Tab leaves the table";
    EXPECT_EQ(focused(), find("startButton")) << reached.join(", ").toStdString();

    // The ring is around the control the keyboard is on, and goes at a click.
    auto* ring = m_window.findChild<FocusRing*>();
    ASSERT_TRUE(ring);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ring->target() == focused(); }, 2000));
    const QRect control(focused()->mapTo(&m_window, QPoint(0, 0)), focused()->size());
    EXPECT_TRUE(ring->geometry().contains(control));
    QTest::mouseClick(table->viewport(), Qt::LeftButton);
    EXPECT_EQ(ring->target(), nullptr);
}

TEST_F(KeyboardTest, EnterPressesTheFocusedButton)
{
    pick({dng("k/IMG_1.dng")});
    // A button of the page: the camera button opens its dialog, Escape closes it.
    find("globalCameraButton")->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Return);
    ASSERT_TRUE(find("cameraDialog"));
    press(Qt::Key_Escape);
    EXPECT_FALSE(find("cameraDialog"));
    EXPECT_EQ(focused(), find("globalCameraButton")) << "the focus comes back";

    // A painted button: the sidebar's settings entry.
    find("sidebarItem1")->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_screen->selectedNavigationIndex() == 1; }, 2000));
}

TEST_F(KeyboardTest, ShortcutsAddPhotosOpenSettingsStartAndStopAfterAQuestion)
{
    // Ctrl+O picks photos, from any page.
    m_screen->selectNavigationItem(MainScreen::aboutPage);
    m_fake.fileDialog->nextFiles = {dng("k/IMG_1.dng"), path("k/IMG_2.CR3")};
    ASSERT_TRUE(testing::writeTestDng(path("k/IMG_2.CR3")));
    press(Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return workflow().fileTable().files().size() == 2; }, 5000));
    EXPECT_EQ(m_screen->selectedNavigationIndex(), MainScreen::filesPage);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !workflow().intake().isLoading(); }, 60000));
    EXPECT_EQ(button("addMoreFilesButton")->toolTip(), "Add more files (Ctrl+O)");

    // Ctrl+, opens the settings, whose entry says so.
    press(Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_EQ(m_screen->selectedNavigationIndex(), MainScreen::settingsPage);
    EXPECT_EQ(button("sidebarItem1")->toolTip(), "Settings (Ctrl+,)");
    m_screen->selectNavigationItem(MainScreen::filesPage);

    // Without a camera, start cannot be pressed, and says why.
    QAbstractButton* start = button("startButton");
    EXPECT_FALSE(start->isEnabled());
    EXPECT_EQ(start->toolTip(), "Choose a target camera first: 2 files have none");
    EXPECT_EQ(start->accessibleDescription(), start->toolTip());
    press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(workflow().run().isProcessing());
    workflow().cameras().setGlobalCamera("Sony", "α1");
    EXPECT_TRUE(start->isEnabled());
    EXPECT_EQ(start->toolTip(), "Start conversion (Ctrl+Return)");

    // Ctrl+Return starts; the RAW file's converter hangs, so the run goes on until stopped.
    m_environment.set(
        "DNG_CONVERTER_PATH",
        testing::writeExecutable(path("hanging-converter"), testing::kHangingConverterScript)
            .toUtf8());
    QStringList alerts;
    observeAccessibleAlerts([&](const QWidget*, const QString& text) { alerts << text; });
    press(Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return testing::fileLines(path("converter.log")).contains("hanging"); }, 10000));
    EXPECT_EQ(button("stopButton")->toolTip(), "Stop (Esc)");

    // Escape asks first; going on is the default answer.
    find("fileTable")->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Escape);
    QMessageBox* question = stopQuestion();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->defaultButton()->objectName(), "keepRunningButton");
    question->defaultButton()->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(workflow().run().isProcessing());

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    press(Qt::Key_Escape);
    question = stopQuestion();
    ASSERT_TRUE(question);
    question->findChild<QAbstractButton*>("stopRunButton")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !workflow().run().isProcessing(); }, 10000));
    observeAccessibleAlerts({});
    EXPECT_TRUE(std::any_of(alerts.begin(), alerts.end(),
                            [](const QString& alert) { return alert.startsWith("Stopped: "); }))
        << "the summary is announced: " << alerts.join(" | ").toStdString();
}

} // namespace
} // namespace velto

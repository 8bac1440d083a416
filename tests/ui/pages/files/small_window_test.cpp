// The file page in the smallest window: the bar's controls never cover each other, and
// every column of the table can be scrolled to.

#include "support/app_window_fixture.h"

#include <gtest/gtest.h>
#include <QScrollBar>
#include <QTableView>

namespace velto {
namespace {

class SmallWindowTest : public testing::AppWindowFixture {};

TEST_F(SmallWindowTest, AtTheMinimumSizeNothingOverlapsAndEveryColumnCanBeReached)
{
    pick({dng("s/IMG_1.dng"), dng("s/IMG_2.dng")});
    workflow().cameras().setGlobalCamera("Sony", "α7R V");
    for (const QSize size : {QSize(960, 600), QSize(1280, 800)}) {
        SCOPED_TRACE(size.width());
        m_window.resize(size);
        QCoreApplication::processEvents();
        ASSERT_EQ(m_window.size(), size);

        QList<QRect> controls;
        for (const char* name : {"globalCameraButton", "applyToAllButton", "outputLocationField",
                                 "processingSpeed", "startButton"}) {
            QWidget* control = find(name);
            ASSERT_TRUE(control && control->isVisible()) << name;
            const QRect box(control->mapTo(&m_window, QPoint(0, 0)), control->size());
            EXPECT_TRUE(m_window.rect().contains(box)) << name << " is inside the window";
            for (const QRect& other : controls)
                EXPECT_FALSE(box.intersects(other)) << name << " covers another control";
            controls << box;
        }

        // The camera dialog fits inside, with room around it.
        m_screen->showCameraSelectionDialog();
        QWidget* dialog = find("cameraDialog");
        ASSERT_TRUE(dialog);
        const QRect dialogBox(dialog->mapTo(&m_window, QPoint(0, 0)), dialog->size());
        EXPECT_TRUE(m_window.rect().adjusted(8, 8, -8, -8).contains(dialogBox));
        QTest::keyClick(dialog, Qt::Key_Escape);

        auto* table = find<QTableView>("fileTable");
        for (int column = 0; column < FileTableModel::columnCountValue; ++column) {
            const QModelIndex cell = workflow().fileTable().index(0, column);
            table->scrollTo(cell);
            QCoreApplication::processEvents();
            EXPECT_TRUE(table->viewport()->rect().contains(table->visualRect(cell)))
                << "column " << column << " can be scrolled to";
        }
    }
}

TEST_F(SmallWindowTest, TheSidebarSaysEveryPageWholeAndMarksTheCurrentOne)
{
    m_window.resize(960, 600);
    for (const char* language : {"en", "zh", "zh-Hant"}) {
        SCOPED_TRACE(language);
        m_app->setLocale(AppLocale::fromTag(QString::fromLatin1(language)));
        QCoreApplication::processEvents();
        for (int item = 0; item < 5; ++item) {
            auto* entry = button(QStringLiteral("sidebarItem%1").arg(item).toLatin1().constData());
            ASSERT_TRUE(entry);
            // A cut label would say itself whole in its tooltip.
            EXPECT_NE(entry->toolTip(), entry->text()) << entry->text().toStdString() << " is cut";
            EXPECT_EQ(entry->isChecked(), item == m_screen->selectedNavigationIndex());
        }
        EXPECT_EQ(m_window.width(), 960);
    }
}

} // namespace
} // namespace velto

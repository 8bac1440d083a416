#include "app/main_screen.h"
#include "app/velto_studio_app.h"
#include "settings/settings_keys.h"
#include "support/app_window_fixture.h"
#include "support/debug_log_capture.h"
#include "support/dng_writer.h"
#include "support/fake_platform.h"
#include "support/printers.h"
#include "support/wait_for.h"
#include "widgets/dashed_border.h"
#include "widgets/dialog_card.h"
#include "widgets/modern_sidebar.h"
#include "widgets/top_banner.h"
#include "workflow/workflow.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

namespace velto {
namespace {

class MainWindowTest : public testing::AppWindowFixture {
protected:
    QAbstractButton* entry(int index) const
    {
        return m_window.findChild<QAbstractButton*>(QString("sidebarItem%1").arg(index));
    }

    void tap(int index)
    {
        QTest::mouseClick(entry(index), Qt::LeftButton);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return m_screen->selectedNavigationIndex() == index; }, 5000));
    }

    QWidget* currentPage() const
    {
        return m_window.findChild<QStackedWidget*>("pages")->currentWidget();
    }
};

TEST_F(MainWindowTest, StartsOnCameraProfileMatchingWithTheFileSelectionPage)
{
    EXPECT_EQ(m_screen->selectedNavigationIndex(), 0);
    EXPECT_EQ(entry(0)->text(), "Camera Profile Matching");
    EXPECT_EQ(currentPage()->objectName(), "cameraProfileMatchingPage");
    QWidget* selection = m_window.findChild<QWidget*>("fileSelectionPage");
    ASSERT_TRUE(selection);
    EXPECT_TRUE(selection->isVisible());
    EXPECT_EQ(m_window.findChild<QAbstractButton*>("pickFilesButton")->height(), 56);
    // As wide as "Camera Profile Matching" needs, within its bounds.
    const int sidebar = m_window.findChild<QWidget*>("sidebar")->width();
    EXPECT_GE(sidebar, ModernSidebar::kWidth);
    EXPECT_LE(sidebar, ModernSidebar::kMaximumWidth);
}

TEST_F(MainWindowTest, SwitchingPagesKeepsTheFiles)
{
    const QString photo = m_dir.filePath("IMG_1.dng");
    ASSERT_TRUE(testing::writeTestDng(photo));
    m_fake.fileDialog->nextFiles = {photo};
    QTest::mouseClick(m_window.findChild<QAbstractButton*>("pickFilesButton"), Qt::LeftButton);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !m_screen->workflow().fileTable().files().isEmpty(); }, 5000));
    EXPECT_TRUE(m_window.findChild<QWidget*>("fileProcessingArea")->isVisible());

    tap(1);
    EXPECT_EQ(currentPage()->objectName(), "settingsScreen");
    tap(0);
    EXPECT_EQ(currentPage()->objectName(), "cameraProfileMatchingPage");
    EXPECT_EQ(m_screen->workflow().fileTable().files().size(), 1);
    EXPECT_TRUE(m_window.findChild<QWidget*>("fileProcessingArea")->isVisible());
    EXPECT_EQ(m_window.findChild<QLabel*>("fileCountTitle")->text(), "Selected files (1)");

    // The empty page comes back with the last file gone.
    m_screen->workflow().intake().removeFile(0);
    EXPECT_TRUE(m_window.findChild<QWidget*>("fileSelectionPage")->isVisible());
}

TEST_F(MainWindowTest, ALanguageChangeRelabelsTheSidebarButTheLogKeepsTheStoredLabel)
{
    m_app->setLocale(AppLocale("zh", "Hant"));
    EXPECT_EQ(entry(1)->text(), "設定");
    EXPECT_EQ(entry(3)->text(), "交流回饋");
    m_app->setLocale(AppLocale("en"));
    EXPECT_EQ(entry(3)->text(), "Feedback");

    testing::DebugLogCapture log;
    tap(3);
    EXPECT_TRUE(log.contains("Sidebar tapped: index=3 label=交流反馈"));
    EXPECT_TRUE(log.contains("Selected index now: 3"));
    EXPECT_EQ(currentPage()->objectName(), "feedbackScreen");
}

TEST_F(MainWindowTest, ANewBannerReplacesTheOldOneWhoseTimerThenChangesNothing)
{
    TopBannerHost* host = TopBannerHost::of(m_screen);
    ASSERT_TRUE(host);
    showTopBanner(m_screen, "first", TopBannerVariant::info, std::chrono::milliseconds(20));
    QPointer<QWidget> first = host->currentBanner();
    showTopBanner(m_screen, "second", TopBannerVariant::warning, std::chrono::seconds(30));
    QPointer<QWidget> second = host->currentBanner();
    EXPECT_FALSE(first && first->isVisible()) << "the first is removed at once";
    ASSERT_TRUE(QTest::qWaitFor([&] { return host->expiredTimers() >= 1; }, 5000));
    EXPECT_EQ(host->currentBanner(), second.data());
    EXPECT_EQ(second->findChild<QLabel*>("topBannerMessage")->text(), "second");
    EXPECT_LE(second->width(), 720);
    EXPECT_EQ(second->y(), 8);

    // "Close" removes it at once.
    QTest::mouseClick(second->findChild<QAbstractButton*>("topBannerClose"), Qt::LeftButton);
    EXPECT_EQ(host->currentBanner(), nullptr);

    // A zero duration stays until replaced; no variant means success.
    showTopBanner(m_screen, "stays", TopBannerVariant::success, std::chrono::milliseconds(0));
    EXPECT_TRUE(host->currentBanner());
    EXPECT_EQ(host->currentBanner()->findChild<QLabel*>("topBannerIcon")->property("accent"),
              "#34c759");
}

TEST_F(MainWindowTest, OtherAppsOpenTheirQrCodeOrTheirPage)
{
    QTest::mouseClick(m_window.findChild<QWidget*>("promoApp0"), Qt::LeftButton);
    auto* qr = m_window.findChild<DialogCard*>("qrDialog");
    ASSERT_TRUE(qr);
    EXPECT_EQ(qr->findChild<QLabel*>("dialogCardTitle")->text(), "Lumen Notes");
    qr->close();

    QTest::mouseClick(m_window.findChild<QWidget*>("promoApp1"), Qt::LeftButton);
    ASSERT_EQ(m_fake.urlOpener->opened.size(), 1);
    EXPECT_EQ(m_fake.urlOpener->opened.first().host(), "framekit.example.org");
    m_fake.urlOpener->failure = "no browser";
    QTest::mouseClick(m_window.findChild<QWidget*>("promoApp2"), Qt::LeftButton);
    EXPECT_EQ(m_screen->workflow().errorMessage().text(), std::nullopt)
        << "promo links fail quietly";
}

TEST(TopBannerText, LongMessagesKeepTwoLinesEndingInAnEllipsis)
{
    QFont font;
    font.setPixelSize(14);
    const QString text = QString("word ").repeated(200);
    const QStringList lines = elideToLines(text, font, 300, 2).split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines.last().endsWith(QChar(0x2026)));
    EXPECT_EQ(elideToLines("short", font, 300, 2), "short");
}

TEST(DashedBorderWalk, DashesAndGapsAlternateAlongEachContour)
{
    // A 100 x 50 rectangle has a 300-pixel contour: 21 full periods of 8 + 6, then a dash
    // cut at the end.
    const auto intervals = DashedBorder::dashIntervals(300, 8, 6);
    ASSERT_EQ(intervals.size(), 22);
    EXPECT_EQ(intervals.first(), std::make_pair(0.0, 8.0));
    EXPECT_EQ(intervals.at(1), std::make_pair(14.0, 22.0));
    EXPECT_EQ(intervals.last(), std::make_pair(294.0, 300.0));

    QPainterPath rectangle;
    rectangle.addRect(QRectF(0, 0, 100, 50));
    const QList<QPainterPath> pieces = DashedBorder::dashedPieces(rectangle, 8, 6);
    ASSERT_EQ(pieces.size(), 22);
    EXPECT_EQ(pieces.first().pointAtPercent(0), QPointF(0, 0));
    EXPECT_NEAR(pieces.first().length(), 8, 0.01);
    // The piece across the top-right corner bends with the outline.
    const QPainterPath& corner = pieces.at(7); // 98..106
    EXPECT_NEAR(corner.length(), 8, 0.01);
    EXPECT_EQ(corner.pointAtPercent(1), QPointF(100, 6));

    // With rounded corners every dash point lies on the outline.
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(0, 0, 200, 120), 16, 16);
    for (const QPainterPath& piece : DashedBorder::dashedPieces(rounded, 8, 6)) {
        EXPECT_NEAR(piece.length(), 8, 0.6);
        const QPointF middle = piece.pointAtPercent(0.5);
        EXPECT_TRUE(rounded.contains(middle) || rounded.intersects(QRectF(middle, QSizeF(1, 1))));
    }
}

} // namespace
} // namespace velto

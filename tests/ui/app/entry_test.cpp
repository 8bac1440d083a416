#include "app/qt_desktop_services.h"
#include "app/velto_studio_app.h"
#include "support/fake_platform.h"
#include "support/printers.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QMainWindow>

namespace velto {
namespace {

TEST(InitialWindowFrame, FitsAndCentresInTheVisibleFrameWithoutItsOrigin)
{
    struct Case {
        const char* name;
        std::optional<QRectF> visible;
        std::optional<QRectF> frame;
    } const cases[] = {
        {"laptop", QRectF(0, 25, 1440, 875), QRectF(80, 37.5, 1280, 800)},
        {"secondScreen", QRectF(1920, 0, 2560, 1415), QRectF(640, 307.5, 1280, 800)},
        {"laptopWithAPanel", QRectF(0, 0, 1366, 720), QRectF(43, 0, 1280, 720)},
        {"narrow", QRectF(0, 0, 1024, 700), QRectF(0, 0, 1024, 700)},
        {"twiceScaled", QRectF(0, 0, 1280, 760), QRectF(0, 0, 1280, 760)},
        {"tooSmall", QRectF(0, 0, 800, 500), QRectF(-80, -50, 960, 600)},
        {"exact", QRectF(0, 0, 1280, 800), QRectF(0, 0, 1280, 800)},
        {"noScreen", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(initialWindowFrame(WindowInfo{c.visible}), c.frame);
    }
}

TEST(RunApp, TheThemeFillsEveryColourOfItsStyleSheetFromThePalette)
{
    testing::FakePlatform fake;
    QMainWindow window;
    runApp(fake.platform, window, [] { return QStringList{"en-US"}; });
    const QString sheet = qApp->styleSheet();
    EXPECT_FALSE(sheet.contains(u'@')) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("background: #10b981")) << "the accent";
    EXPECT_TRUE(sheet.contains("rgba(148, 163, 184, 102)")) << "a colour with transparency";
}

TEST(RunApp, AWindowStepThatFailsLeavesTheOthersDone)
{
    for (const char* failing : {"setTitle", "setMinimumSize", "setMaximumSize", "windowInfo"}) {
        SCOPED_TRACE(failing);
        testing::FakePlatform fake;
        fake.windowGeometry->info.screenVisibleFrame = QRectF(0, 0, 1440, 875);
        fake.windowGeometry->failingCall = failing;
        QMainWindow window;
        runApp(fake.platform, window, [] { return QStringList{"en-US"}; });
        QStringList expected{"setTitle Velto Studio", "setMinimumSize 960x600",
                             "setMaximumSize none", "windowInfo", "setFrame 80,37.5 1280x800"};
        expected.removeIf([&](const QString& call) { return call.startsWith(failing); });
        if (QString(failing) == "windowInfo")
            expected.removeLast(); // no frame without the screen
        EXPECT_EQ(fake.windowGeometry->calls.mid(0, expected.size()), expected);
    }
}

TEST(RunApp, SetsTitleAndLimitsThenTheFirstFrame)
{
    testing::FakePlatform fake;
    fake.windowGeometry->info.screenVisibleFrame = QRectF(0, 0, 1440, 875);
    QMainWindow window;
    runApp(fake.platform, window, [] { return QStringList{"en-US"}; });

    const QStringList expected{"setTitle Velto Studio", "setMinimumSize 960x600",
                               "setMaximumSize none", "windowInfo", "setFrame 80,37.5 1280x800"};
    EXPECT_EQ(fake.windowGeometry->calls.mid(0, expected.size()), expected);
}

TEST(RunApp, WithoutAScreenLeavesTheFrameButStillSetsTitleAndLimits)
{
    testing::FakePlatform fake;
    QMainWindow window;
    runApp(fake.platform, window, [] { return QStringList{"en-US"}; });

    EXPECT_EQ(fake.windowGeometry->frame, std::nullopt);
    EXPECT_TRUE(fake.windowGeometry->calls.contains("setMinimumSize 960x600"));
    EXPECT_TRUE(fake.windowGeometry->calls.contains("setMaximumSize none"));
    EXPECT_EQ(fake.windowGeometry->title, "Velto Studio");
}

TEST(RunApp, OnARealWindowTheSizeIsFixedFromBelowOnly)
{
    testing::FakePlatform fake;
    QMainWindow window;
    fake.platform.registerWindowGeometry(
        [&] { return std::make_unique<QtWindowGeometry>(&window); });
    runApp(fake.platform, window, [] { return QStringList{"en-US"}; });
    window.show();

    // The offscreen screen is 800 × 800: the first frame fits it as far as the minimum lets.
    EXPECT_EQ(window.windowTitle(), "Velto Studio");
    EXPECT_FALSE(window.windowIcon().isNull()) << "the window has the app's icon";
    EXPECT_EQ(window.size(), QSize(960, 800));
    EXPECT_EQ(window.minimumSize(), QSize(960, 600));
    EXPECT_EQ(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

    window.resize(800, 500);
    EXPECT_EQ(window.size(), QSize(960, 600));
    window.resize(2000, 1400);
    EXPECT_EQ(window.size(), QSize(2000, 1400));
}

} // namespace
} // namespace velto

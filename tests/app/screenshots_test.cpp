// Renders every page of the window in every language into PNG files, so that the look
// can be reviewed as pictures: build/screenshots/<language>-<page>.png.

#include "main.h"
#include "screens/main_screen.h"
#include "screens/main_screen_state.h"
#include "services/settings_keys.h"
#include "support/dng_writer.h"
#include "support/fake_platform.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QDir>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>

namespace velto {
namespace {

TEST(Screenshots, EveryPageInEveryLanguage)
{
    const QString folder = QStringLiteral(VELTO_SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    QTemporaryDir photos;
    ASSERT_TRUE(photos.isValid());
    QStringList picked;
    for (const char* name : {"DSC_0001.NEF", "IMG_2041.CR3", "P1010007.dng"}) {
        picked << photos.filePath(name);
        ASSERT_TRUE(testing::writeTestDng(picked.last()));
    }

    for (const char* name : {"en", "zh", "zh_Hant"}) {
        SCOPED_TRACE(name);
        testing::FakePlatform fake;
        fake.preferences->values.insert(settings::kExifToolPath, QString("/usr/bin/exiftool"));
        fake.preferences->values.insert(settings::kLocaleOverride, QString(name));
        QMainWindow window;
        runApp(fake.platform, window, [] { return QStringList{"en-US"}; });
        window.resize(1280, 800);
        window.show();
        QCoreApplication::processEvents();
        auto* screen = window.findChild<MainScreen*>();
        ASSERT_TRUE(screen);

        const auto save = [&](const QString& page) {
            QCoreApplication::processEvents();
            const QString file = QStringLiteral("%1/%2-%3.png").arg(folder, name, page);
            EXPECT_TRUE(window.grab().save(file)) << file.toStdString();
        };
        for (int page = 4; page >= 0; --page) {
            QTest::mouseClick(
                window.findChild<QAbstractButton*>(QString("sidebarItem%1").arg(page)),
                Qt::LeftButton);
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return screen->state().selectedNavigationIndex() == page; }, 5000));
            save(QStringLiteral("page%1").arg(page));
        }
        screen->showTopBanner(screen->localizations().favoriteAddedBanner("Sony", "α7R V"),
                              TopBannerVariant::success, std::chrono::seconds(30));
        save(QStringLiteral("banner"));
        fake.fileDialog->nextFiles = picked;
        testing::waitForTask(screen->state().selectFiles());
        save(QStringLiteral("files"));
    }
}

} // namespace
} // namespace velto

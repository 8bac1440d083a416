// Renders every page of the window in every language into PNG files, so that the look
// can be reviewed as pictures: build/screenshots/<language>-<page>.png; the file table
// while reading ("files"), ready with global and own cameras ("table"), during a run
// ("running") and after a run with one failure ("finished"); the camera dialog
// ("dialog-models", "-search", "-favorites", "-favorites-empty", "-file").

#include "components/top_banner.h"
#include "main.h"
#include "screens/camera_selection_dialog.h"
#include "screens/main_screen.h"
#include "screens/main_screen_state.h"
#include "services/settings_keys.h"
#include "support/dng_writer.h"
#include "support/exiftool_fixture.h"
#include "support/fake_platform.h"
#include "support/scoped_environment.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QRegularExpression>
#include <QSignalSpy>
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
    ASSERT_TRUE(testing::writeTestDng(photos.filePath("template.dng")));
    // Photos of several cameras; the converter stand-in takes its time with one and fails
    // another.
    const std::pair<const char*, testing::DngTags> shots[] = {
        {"DSC_0001.NEF", {.make = "NIKON CORPORATION", .model = "NIKON Z 8"}},
        {"IMG_2041_SLOW.CR3", {}},
        {"P1010007.dng", {.make = "Panasonic", .model = "DC-GH7"}},
        {"_DSC4410.ARW", {.make = "SONY", .model = "ILCE-7M4"}},
        {"IMG_BAD_0042.CR3", {.make = "", .model = ""}},
    };
    QStringList picked;
    for (const auto& [name, tags] : shots) {
        picked << photos.filePath(QString("card/%1").arg(name));
        QDir().mkpath(photos.filePath("card"));
        ASSERT_TRUE(testing::writeTestDng(picked.last(), tags));
    }
    testing::ScopedEnvironment environment;
    environment.set("TEMPLATE_DNG", photos.filePath("template.dng").toUtf8());
    environment.set("CONVERTER_LOG", photos.filePath("converter.log").toUtf8());
    environment.set("DNG_CONVERTER_PATH",
                    testing::writeExecutable(photos.filePath("converter"),
                                             "case \"$4\" in *SLOW*) sleep 1.5 ;; esac\n" +
                                                 testing::kStandInConverterScript)
                        .toUtf8());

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
        MainScreenState& state = screen->state();
        QSignalSpy readsFinished(&state, &MainScreenState::readsFinished);
        fake.fileDialog->nextFiles = picked;
        testing::waitForTask(state.selectFiles());
        save(QStringLiteral("files"));
        ASSERT_TRUE(readsFinished.wait(60000));
        TopBannerHost::of(screen)->closeCurrent();
        state.setGlobalCamera("Sony", "α7R V");
        state.setFileCameraAt(2, "Panasonic", "GH7");
        save(QStringLiteral("table"));

        QSignalSpy processing(&state, &MainScreenState::processingChanged);
        auto run = state.processFiles();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return state.fileProgress().value(picked.at(0)).status() == FileProcessStatus::done;
            },
            60000));
        save(QStringLiteral("running"));
        testing::waitForTask(std::move(run));
        save(QStringLiteral("finished"));
        TopBannerHost::of(screen)->closeCurrent();

        // The camera dialog: a brand's models, a search, the favourites with and without
        // entries, and the title for one file.
        const auto dialog = [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return window.findChild<CameraSelectionDialog*>();
        };
        state.showCameraSelectionDialog();
        ASSERT_TRUE(dialog());
        save(QStringLiteral("dialog-models"));
        QTest::keyClicks(dialog()->searchBox(), "z6");
        save(QStringLiteral("dialog-search"));
        state.clearSearch();
        dialog()->close();
        testing::waitForTask(state.toggleFavorite("Sony", "α1"));
        testing::waitForTask(state.toggleFavorite("Fujifilm", "X-T5"));
        TopBannerHost::of(screen)->closeCurrent();
        state.showCameraSelectionDialog();
        dialog()->brandList()->setCurrentRow(0);
        save(QStringLiteral("dialog-favorites"));
        testing::waitForTask(state.toggleFavorite("Sony", "α1"));
        testing::waitForTask(state.toggleFavorite("Fujifilm", "X-T5"));
        TopBannerHost::of(screen)->closeCurrent();
        save(QStringLiteral("dialog-favorites-empty"));
        dialog()->close();
        state.setShowFavorites(false);
        state.showCameraSelectionDialog(3);
        save(QStringLiteral("dialog-file"));
        dialog()->close();
        QFile::remove(photos.filePath("converter.log"));
        for (const QString& photo : picked)
            QFile::remove(QString(photo).replace(QRegularExpression("\\.[^.]+$"), "_modified.dng"));
    }
}

} // namespace
} // namespace velto

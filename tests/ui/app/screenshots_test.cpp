// Renders every page of the window in every language into PNG files, so that the look
// can be reviewed as pictures: build/screenshots/<language>-<page>.png; the file table
// while reading ("files"), ready with global and own cameras ("table"), during a run
// ("running") and after a run with one failure ("finished"); the camera dialog
// ("dialog-models", "-search", "-search-forgiving", "-search-empty", "-favorites",
// "-favorites-empty", "-file", "-recent"); the converter's
// install dialog ("install-idle", "-busy", "-still-not-detected"), the information dialog
// ("information"), the download guide ("download-guide"), and the settings page with the
// converter not detected and a link that failed ("settings-not-detected"), unknown
// ("settings-unknown"), available with a custom output directory ("settings-available"),
// and scrolled to its end in a short window ("settings-short"); the support, feedback and
// about pages at the smallest window width and a wide one ("support-1280", "-1920", ...),
// with the QR code dialogs ("support-qr", "about-qr") and the copy message
// ("feedback-copied"); a drag of photos over the file page and the message after a drop
// that skipped other files ("drop-over", "drop-skipped").

#include "app/main_screen.h"
#include "app/velto_studio_app.h"
#include "dialogs/camera_selection_dialog.h"
#include "dialogs/dng_install_dialog.h"
#include "settings/settings_keys.h"
#include "support/app_window_fixture.h"
#include "support/dng_writer.h"
#include "support/exiftool_fixture.h"
#include "support/fake_platform.h"
#include "support/scoped_environment.h"
#include "support/wait_for.h"
#include "widgets/top_banner.h"
#include "workflow/workflow.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMessageBox>
#include <QMimeData>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace velto {
namespace {

// The application in a shown 1280 × 800 window, speaking `language`.
MainScreen* showApp(testing::FakePlatform& fake, QMainWindow& window, const char* language)
{
    testing::showAppWindow(fake, window, language);
    return window.findChild<MainScreen*>();
}

// Saves one widget (the window, or a dialog of its own) as <language>-<shot>.png.
void saveWidgetShot(QWidget& widget, const char* language, const QString& shot)
{
    const QString folder = QStringLiteral(VELTO_SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = QStringLiteral("%1/%2-%3.png").arg(folder, language, shot);
    EXPECT_TRUE(widget.grab().save(file)) << file.toStdString();
}

// Saves the window as <language>-<shot>.png, once closed dialogs are gone.
void saveShot(QMainWindow& window, const char* language, const QString& shot)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    saveWidgetShot(window, language, shot);
}

TEST(Screenshots, EveryPageInEveryLanguage)
{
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
    // And one that cannot be read.
    picked << photos.filePath("card/DSC_0002.NEF");
    QFile(picked.last()).open(QIODevice::WriteOnly);
    testing::ScopedEnvironment environment;
    environment.set("TEMPLATE_DNG", photos.filePath("template.dng").toUtf8());
    environment.set("CONVERTER_LOG", photos.filePath("converter.log").toUtf8());
    // A SLOW photo converts only once the running window has been taken ($GO exists).
    const QString go = photos.filePath("go");
    environment.set("GO", go.toUtf8());
    environment.set("DNG_CONVERTER_PATH",
                    testing::writeExecutable(photos.filePath("converter"),
                                             "case \"$4\" in *SLOW*) while [ ! -e \"$GO\" ]; do "
                                             "sleep 0.01; done ;; esac\n" +
                                                 testing::kStandInConverterScript)
                        .toUtf8());

    for (const char* name : {"en", "zh", "zh_Hant"}) {
        SCOPED_TRACE(name);
        testing::FakePlatform fake;
        QMainWindow window;
        MainScreen* screen = showApp(fake, window, name);
        ASSERT_TRUE(screen);

        const auto save = [&](const QString& shot) {
            saveShot(window, name, shot);
        };
        for (int page = 4; page >= 0; --page) {
            QTest::mouseClick(
                window.findChild<QAbstractButton*>(QString("sidebarItem%1").arg(page)),
                Qt::LeftButton);
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return screen->selectedNavigationIndex() == page; }, 5000));
            save(QStringLiteral("page%1").arg(page));
        }
        showTopBanner(screen, AppLocalizations::of(screen).favoriteAddedBanner("Sony", "α7R V"),
                      TopBannerVariant::success, std::chrono::seconds(30));
        save(QStringLiteral("banner"));
        Workflow& workflow = screen->workflow();
        CameraChoice& cameras = workflow.cameras();
        QSignalSpy readsFinished(&workflow.intake(), &FileIntake::readsFinished);
        fake.fileDialog->nextFiles = picked;
        testing::waitForTask(workflow.intake().selectFiles());
        save(QStringLiteral("files"));
        ASSERT_TRUE(readsFinished.wait(60000));
        TopBannerHost::of(screen)->closeCurrent();
        cameras.setGlobalCamera("Sony", "α7R V");
        cameras.setFileCameraAt(2, "Panasonic", "GH7");
        save(QStringLiteral("table"));

        auto run = workflow.run().processFiles();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return workflow.fileTable().progress().value(picked.at(0)).status() ==
                       FileProcessStatus::done;
            },
            60000));
        save(QStringLiteral("running"));
        QFile(go).open(QIODevice::WriteOnly);
        testing::waitForTask(std::move(run));
        QFile::remove(go);
        save(QStringLiteral("finished"));
        TopBannerHost::of(screen)->closeCurrent();
        // The same at the smallest window.
        window.resize(960, 600);
        QCoreApplication::processEvents();
        save(QStringLiteral("finished-960x600"));
        window.resize(1280, 800);
        QCoreApplication::processEvents();

        // The questions before a run: outputs that exist, then no converter.
        const auto question = [&](const char* box, const char* shot) {
            auto asking = workflow.run().processFiles();
            QMessageBox* shown = nullptr;
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return (shown = window.findChild<QMessageBox*>(box)) && shown->isVisible(); },
                10000));
            saveShot(window, name, QString::fromLatin1(shot));
            saveWidgetShot(*shown, name, QString::fromLatin1(shot) + "-dialog");
            QTest::mouseClick(shown->findChild<QAbstractButton*>("cancelButton"), Qt::LeftButton);
            testing::waitForTask(std::move(asking));
        };
        question("existingOutputsDialog", "question-existing");
        const QByteArray converter = qgetenv("DNG_CONVERTER_PATH");
        environment.unset("DNG_CONVERTER_PATH");
        fake.preferences->values.remove(settings::kDngConverterPath);
        question("missingConverterDialog", "question-converter");
        environment.set("DNG_CONVERTER_PATH", converter);
        for (const QString& output :
             QDir(photos.filePath("card")).entryList({"*_modified*.dng"}, QDir::Files))
            QFile::remove(photos.filePath("card/" + output));

        // The camera dialog: a brand's models, a search, the favourites with and without
        // entries, and the title for one file.
        const auto dialog = [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return window.findChild<CameraSelectionDialog*>();
        };
        screen->showCameraSelectionDialog();
        ASSERT_TRUE(dialog());
        save(QStringLiteral("dialog-models"));
        QTest::keyClicks(dialog()->searchBox(), "z6");
        save(QStringLiteral("dialog-search"));
        dialog()->searchBox()->selectAll();
        QTest::keyClicks(dialog()->searchBox(), "a7r 5");
        save(QStringLiteral("dialog-search-forgiving"));
        dialog()->searchBox()->selectAll();
        QTest::keyClicks(dialog()->searchBox(), "zzz");
        save(QStringLiteral("dialog-search-empty"));
        cameras.clearSearch();
        dialog()->close();
        testing::waitForTask(cameras.toggleFavorite("Sony", "α1"));
        testing::waitForTask(cameras.toggleFavorite("Fujifilm", "X-T5"));
        TopBannerHost::of(screen)->closeCurrent();
        screen->showCameraSelectionDialog();
        dialog()->brandList()->setCurrentRow(0);
        save(QStringLiteral("dialog-favorites"));
        testing::waitForTask(cameras.toggleFavorite("Sony", "α1"));
        testing::waitForTask(cameras.toggleFavorite("Fujifilm", "X-T5"));
        TopBannerHost::of(screen)->closeCurrent();
        save(QStringLiteral("dialog-favorites-empty"));
        dialog()->close();
        cameras.selectBrand("Sony");
        screen->showCameraSelectionDialog(3);
        save(QStringLiteral("dialog-file"));
        dialog()->close();
        // Two cameras confirmed for all files: the dialog lists them first, newest on top.
        const QString globalBrand = cameras.globalBrand();
        const QString globalModel = cameras.globalModel();
        for (const auto& [brand, model] :
             {std::pair{"Fujifilm", "X-T5"}, std::pair{"Nikon", "Z8"}}) {
            cameras.beginSelection();
            cameras.selectBrand(brand);
            cameras.selectModel(model);
            cameras.confirmSelection();
        }
        screen->showCameraSelectionDialog();
        dialog()->brandList()->setCurrentRow(0);
        save(QStringLiteral("dialog-recent"));
        dialog()->close();
        cameras.setGlobalCamera(globalBrand, globalModel);
        QFile::remove(photos.filePath("converter.log"));
        for (const QString& photo : picked)
            QFile::remove(QString(photo).replace(QRegularExpression("\\.[^.]+$"), "_modified.dng"));
    }
}

TEST(Screenshots, ConverterDialogsAndSettingsInEveryLanguage)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    testing::ScopedEnvironment environment;
    environment.unset("DNG_CONVERTER_PATH");
    environment.set("HOME", home.path().toUtf8());
    // A converter bundle with its version, found once the environment points at it.
    const QString converter =
        testing::writeStandInConverterBundle(home.filePath("Applications"), "17.1.0");
    ASSERT_FALSE(converter.isEmpty());

    for (const char* name : {"en", "zh", "zh_Hant"}) {
        SCOPED_TRACE(name);
        environment.set("HOME", home.filePath("nowhere").toUtf8());
        testing::FakePlatform fake;
        QMainWindow window;
        MainScreen* screen = showApp(fake, window, name);
        ASSERT_TRUE(screen);
        Workflow& workflow = screen->workflow();
        const auto save = [&](const QString& shot) {
            saveShot(window, name, shot);
        };
        const auto click = [&](const char* button) {
            auto* target = window.findChild<QAbstractButton*>(button);
            ASSERT_TRUE(target) << button;
            QTest::mouseClick(target, Qt::LeftButton);
        };

        screen->showDngInstallDialog();
        save(QStringLiteral("install-idle"));
        auto* install = window.findChild<DngInstallDialog*>();
        click("redetectButton");
        QTest::qWait(100);
        save(QStringLiteral("install-busy"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !install->isBusy(); }, 5000));
        save(QStringLiteral("install-still-not-detected"));
        click("downloadConverterButton");
        save(QStringLiteral("download-guide"));
        click("downloadGuideClose");
        click("notNowButton");
        save(QStringLiteral("information"));
        click("goToSettingsButton");

        fake.urlOpener->canOpen = false;
        workflow.links().open(QStringLiteral("https://example.org/"));
        save(QStringLiteral("settings-not-detected"));

        fake.preferences->failing = true;
        workflow.converter().detect();
        fake.preferences->failing = false;
        save(QStringLiteral("settings-unknown"));

        environment.set("DNG_CONVERTER_PATH", converter.toUtf8());
        workflow.errorMessage().clear();
        workflow.converter().detect();
        window.findChild<QAbstractButton*>("outputCustomChoice")->click();
        fake.fileDialog->nextDirectory = home.filePath("Pictures/Converted");
        click("selectOutputDirectory");
        QTest::qWait(50);
        save(QStringLiteral("settings-available"));
        TopBannerHost::of(screen)->closeCurrent();

        window.setMinimumSize(0, 0);
        window.resize(1280, 560);
        auto* scroll = window.findChild<QScrollArea*>("settingsScroll");
        QCoreApplication::processEvents();
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        save(QStringLiteral("settings-short"));
        environment.unset("DNG_CONVERTER_PATH");
    }
}

TEST(Screenshots, InformationPagesInEveryLanguage)
{
    for (const char* name : {"en", "zh", "zh_Hant"}) {
        SCOPED_TRACE(name);
        testing::FakePlatform fake;
        QMainWindow window;
        MainScreen* screen = showApp(fake, window, name);
        ASSERT_TRUE(screen);
        const auto save = [&](const QString& shot) {
            saveShot(window, name, shot);
        };
        const auto show = [&](int page) {
            screen->selectNavigationItem(page);
            // Images and the version arrive on the event loop's next turns.
            QTest::qWait(50);
        };
        for (const int width : {1280, 1920}) {
            window.resize(width, width == 1280 ? 800 : 1080);
            show(2);
            save(QStringLiteral("support-%1").arg(width));
            show(3);
            save(QStringLiteral("feedback-%1").arg(width));
            show(4);
            save(QStringLiteral("about-%1").arg(width));
        }
        window.resize(1280, 800);
        show(2);
        QTest::mouseClick(window.findChild<QWidget*>("qrTile"), Qt::LeftButton);
        QTest::qWait(50);
        save(QStringLiteral("support-qr"));
        window.findChild<QAbstractButton*>("qrDialogClose")->click();
        show(4);
        QTest::mouseClick(window.findChildren<QAbstractButton*>("promoAppAction").value(0),
                          Qt::LeftButton);
        QTest::qWait(50);
        save(QStringLiteral("about-qr"));
        window.findChild<QAbstractButton*>("qrDialogClose")->click();
        show(3);
        window.findChild<QAbstractButton*>("emailCopy")->click();
        save(QStringLiteral("feedback-copied"));
    }
}

TEST(Screenshots, DroppingPhotosInEveryLanguage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir().mkpath(dir.filePath("card/DCIM")));
    ASSERT_TRUE(testing::writeTestDng(dir.filePath("card/DCIM/IMG_0001.dng")));
    ASSERT_TRUE(testing::writeTestDng(dir.filePath("card/DCIM/IMG_0002.dng")));
    for (const char* other : {"card/DCIM/IMG_0001.xmp", "card/notes.txt"}) {
        QFile file(dir.filePath(other));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    for (const char* name : {"en", "zh", "zh_Hant"}) {
        SCOPED_TRACE(name);
        testing::FakePlatform fake;
        QMainWindow window;
        MainScreen* screen = showApp(fake, window, name);
        ASSERT_TRUE(screen);
        QWidget* target = window.findChild<QWidget*>("cameraProfileMatchingPage");
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(dir.filePath("card"))});
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        saveShot(window, name, QStringLiteral("drop-over"));
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &dropped);
        QTest::qWait(100);
        saveShot(window, name, QStringLiteral("drop-skipped"));
    }
}

} // namespace
} // namespace velto

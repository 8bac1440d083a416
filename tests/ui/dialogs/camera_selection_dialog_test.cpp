// The camera selection dialog in the window, driven with QTest input.

#include "app/main_screen.h"
#include "app/velto_studio_app.h"
#include "camera/camera_database.h"
#include "dialogs/camera_cell_delegate.h"
#include "dialogs/camera_selection_dialog.h"
#include "pages/files/file_table_view.h"
#include "settings/settings_keys.h"
#include "support/app_window_fixture.h"
#include "support/dng_writer.h"
#include "support/fake_platform.h"
#include "support/printers.h"
#include "widgets/dimmed_overlay.h"
#include "widgets/top_banner.h"
#include "workflow/file_table_model.h"
#include "workflow/workflow.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace velto {
namespace {

class CameraDialogTest : public testing::AppWindowFixture {
protected:
    void SetUp() override
    {
        AppWindowFixture::SetUp();
        workflow().cameras().initializeSearchData();
    }

    // Picks DNGs with the given Make and Model and waits for their reads.
    void pick(const QList<std::pair<QString, QString>>& cameras)
    {
        QStringList files;
        for (const auto& [make, model] : cameras) {
            files << m_dir.filePath(QString("IMG_%1.dng").arg(files.size()));
            ASSERT_TRUE(testing::writeTestDng(files.last(), {.make = make, .model = model}));
        }
        m_fake.fileDialog->nextFiles = files;
        QSignalSpy finished(&workflow().intake(), &FileIntake::readsFinished);
        QTest::mouseClick(m_window.findChild<QAbstractButton*>("pickFilesButton"), Qt::LeftButton);
        ASSERT_TRUE(finished.wait(60000));
    }

    // The dialog shown now; one that was closed is gone once deferred deletions ran.
    CameraSelectionDialog* openedDialog() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return m_window.findChild<CameraSelectionDialog*>();
    }

    // Opens the dialog with a click: on the camera button of `row`, or on the control bar's.
    CameraSelectionDialog* openFor(std::optional<int> row)
    {
        if (row) {
            auto* table = m_window.findChild<FileTableView*>();
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                              table->cameraButtonRect(*row).center());
        } else {
            QTest::mouseClick(m_window.findChild<QAbstractButton*>("globalCameraButton"),
                              Qt::LeftButton);
        }
        CameraSelectionDialog* dialog = openedDialog();
        EXPECT_TRUE(dialog && dialog->isVisible());
        return dialog;
    }

    // Opens for all files after deleting whatever closed before.
    CameraSelectionDialog* reopen()
    {
        EXPECT_EQ(openedDialog(), nullptr);
        return openFor(std::nullopt);
    }

    static QStringList texts(const QListWidget* list)
    {
        QStringList all;
        for (int i = 0; i < list->count(); ++i)
            all << list->item(i)->text();
        return all;
    }

    QLabel* label(const char* name) const { return m_window.findChild<QLabel*>(name); }

    void clickCell(QListWidget* grid, const QString& text)
    {
        const QList<QListWidgetItem*> found = grid->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualItemRect(found.first()).center() + QPoint(-20, 0));
    }
};

TEST_F(CameraDialogTest, ForAllFilesItPreselectsAndConfirmingSetsTheGlobalCamera)
{
    pick({{"Canon", "Canon EOS R5"}});
    CameraSelectionDialog* dialog = openFor(std::nullopt);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(label("cameraDialogTitle")->text(), "Select camera brand and model");
    // Nothing chosen and no favourites: the first popular camera.
    EXPECT_EQ(dialog->brandList()->currentItem()->text(), "Sony");
    EXPECT_EQ(label("cameraSelectionText")->text(), "Selected: Sony α7R V");
    EXPECT_EQ(texts(dialog->brandList()).first(), "Favorites");
    EXPECT_EQ(texts(dialog->brandList()).size(), 11);
    EXPECT_EQ(dialog->grid()->count(), 14);

    QTest::mouseClick(
        dialog->brandList()->viewport(), Qt::LeftButton, {},
        dialog->brandList()
            ->visualItemRect(dialog->brandList()->findItems("Nikon", Qt::MatchExactly).first())
            .center());
    EXPECT_FALSE(button("cameraDialogConfirm")->isEnabled()) << "a brand alone is not enough";
    EXPECT_FALSE(label("cameraSelectionText")->isVisible());
    clickCell(dialog->grid(), "Z8");
    EXPECT_TRUE(button("cameraDialogConfirm")->isEnabled());
    EXPECT_EQ(label("cameraSelectionText")->text(), "Selected: Nikon Z8");
    QTest::mouseClick(button("cameraDialogConfirm"), Qt::LeftButton);

    EXPECT_EQ(openedDialog(), nullptr);
    EXPECT_EQ(workflow().cameras().globalBrand(), "Nikon");
    EXPECT_EQ(workflow().cameras().globalModel(), "Z8");
    EXPECT_EQ(workflow().fileTable().index(0, FileTableModel::cameraColumn).data(), "Nikon Z8")
        << "the table shows it at once";
}

TEST_F(CameraDialogTest, ForOneFileItStartsFromItsExifAndChangesOnlyThatFile)
{
    pick({{"Canon", "Canon EOS R5"}, {"SONY", "ILCE-7M4"}, {"Canon", "Canon EOS R5"}});
    workflow().cameras().setGlobalCamera("Leica", "M8");
    CameraSelectionDialog* dialog = openFor(1);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(label("cameraDialogTitle")->text(), "Select camera model for file\nFile: IMG_1.dng");
    EXPECT_EQ(label("cameraSelectionText")->text(), "Selected: Sony α7 IV");
    QListWidgetItem* current = dialog->grid()->currentItem();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->text(), "α7 IV");
    EXPECT_TRUE(current->data(CameraCellDelegate::selectedRole).toBool());

    // Enter confirms when confirming is possible.
    QTest::keyClick(dialog->grid(), Qt::Key_Return);
    EXPECT_EQ(openedDialog(), nullptr);
    EXPECT_EQ(workflow().fileTable().files().at(1).customModel(), "α7 IV");
    EXPECT_TRUE(workflow().fileTable().files().at(1).useCustomCamera());
    EXPECT_FALSE(workflow().fileTable().files().at(0).useCustomCamera());
    EXPECT_FALSE(workflow().fileTable().files().at(2).useCustomCamera());
    EXPECT_EQ(workflow().cameras().globalModel(), "M8");
}

TEST_F(CameraDialogTest, TypingSearchesAndTheClearButtonRestoresTheLists)
{
    pick({{"Canon", "Canon EOS R5"}});
    CameraSelectionDialog* dialog = openFor(std::nullopt);
    ASSERT_TRUE(dialog);
    // Typing while the brand list has the focus goes to the search box.
    dialog->brandList()->setFocus();
    QTest::keyClicks(dialog->brandList(), "z6");
    EXPECT_EQ(dialog->searchBox()->text(), "z6");
    EXPECT_EQ(texts(dialog->brandList()), QStringList({"Favorites", "Nikon"}));
    EXPECT_EQ(texts(dialog->grid()), QStringList({"Z6 III", "Z6 II"}));
    EXPECT_FALSE(button("cameraDialogConfirm")->isEnabled());

    // The search outlives the dialog: the box shows it again when the dialog reopens.
    QTest::keyClick(dialog->searchBox(), Qt::Key_Escape);
    EXPECT_EQ(openedDialog(), nullptr);
    dialog = openFor(std::nullopt);
    EXPECT_EQ(dialog->searchBox()->text(), "z6");
    EXPECT_EQ(texts(dialog->brandList()), QStringList({"Favorites", "Nikon"}));

    const QList<QAction*> actions = dialog->searchBox()->actions();
    QAction* clear = dialog->findChild<QAction*>("cameraSearchClear");
    ASSERT_TRUE(clear && clear->isVisible());
    clear->trigger();
    EXPECT_EQ(dialog->searchBox()->text(), "");
    EXPECT_EQ(texts(dialog->brandList()).size(), 11);
    EXPECT_FALSE(clear->isVisible());
}

TEST_F(CameraDialogTest, TheHeartTogglesAFavouriteWhichTheFavouritesPaneShows)
{
    pick({{"Canon", "Canon EOS R5"}});
    CameraSelectionDialog* dialog = openFor(std::nullopt);
    ASSERT_TRUE(dialog);
    QListWidgetItem* cell = dialog->grid()->findItems("α1", Qt::MatchExactly).first();
    EXPECT_EQ(cell->data(Qt::AccessibleDescriptionRole), "Not in favorites");
    const QRect heart = CameraCellDelegate::heartRect(dialog->grid()->visualItemRect(cell));
    QSignalSpy favourites(&workflow().cameras(), &CameraChoice::favoritesChanged);
    QTest::mouseClick(dialog->grid()->viewport(), Qt::LeftButton, {}, heart.center());
    ASSERT_TRUE(favourites.wait(5000)) << "after its pulse";
    EXPECT_TRUE(workflow().cameras().isFavorite("Sony", "α1"));
    EXPECT_EQ(label("cameraSelectionText")->text(), "Selected: Sony α7R V")
        << "the heart does not choose the cell";
    QWidget* banner = TopBannerHost::of(m_screen)->currentBanner();
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->findChild<QLabel*>("topBannerMessage")->text(), "Added to favorites Sony α1");
    EXPECT_EQ(dialog->grid()
                  ->findItems("α1", Qt::MatchExactly)
                  .first()
                  ->data(Qt::AccessibleDescriptionRole),
              "In favorites");

    // The favourites pane lists it; choosing it there selects brand and model.
    dialog->brandList()->setCurrentRow(0);
    EXPECT_FALSE(button("cameraDialogConfirm")->isEnabled());
    EXPECT_EQ(texts(dialog->grid()), QStringList{"Sony α1"});
    clickCell(dialog->grid(), "Sony α1");
    EXPECT_EQ(label("cameraSelectionText")->text(), "Selected: Sony α1");

    // Removing the last favourite empties the pane.
    cell = dialog->grid()->item(0);
    QTest::mouseClick(dialog->grid()->viewport(), Qt::LeftButton, {},
                      CameraCellDelegate::heartRect(dialog->grid()->visualItemRect(cell)).center());
    ASSERT_TRUE(favourites.wait(5000));
    EXPECT_EQ(dialog->grid()->count(), 0);
    EXPECT_EQ(label("cameraGridEmpty")->text(), "No favorite cameras");
}

TEST_F(CameraDialogTest, ControlDTogglesTheCurrentModelsFavourite)
{
    pick({{"Canon", "Canon EOS R5"}});
    CameraSelectionDialog* dialog = openFor(std::nullopt);
    ASSERT_TRUE(dialog);
    clickCell(dialog->grid(), "α1");
    const auto tip = [&] {
        return dialog->grid()->findItems("α1", Qt::MatchExactly).first()->toolTip();
    };
    EXPECT_EQ(tip(), "Add to favorites (Ctrl+D)");
    QSignalSpy favourites(&workflow().cameras(), &CameraChoice::favoritesChanged);
    QTest::keyClick(dialog->grid(), Qt::Key_D, Qt::ControlModifier);
    ASSERT_TRUE(favourites.count() == 1 || favourites.wait(5000));
    EXPECT_TRUE(workflow().cameras().isFavorite("Sony", "α1"));
    EXPECT_EQ(tip(), "Remove from favorites (Ctrl+D)");
    EXPECT_TRUE(dialog->searchBox()->text().isEmpty()) << "the key is no search";

    QTest::keyClick(dialog->grid(), Qt::Key_D, Qt::ControlModifier);
    ASSERT_TRUE(favourites.count() == 2 || favourites.wait(5000));
    EXPECT_FALSE(workflow().cameras().isFavorite("Sony", "α1"));
}

TEST_F(CameraDialogTest, ASearchThatFindsNothingSaysSoAndOffersToClearIt)
{
    pick({{"Canon", "Canon EOS R5"}});
    CameraSelectionDialog* dialog = openFor(std::nullopt);
    ASSERT_TRUE(dialog);
    QTest::keyClicks(dialog->searchBox(), "zzz");
    EXPECT_EQ(label("cameraGridEmpty")->text(), "No camera matches \"zzz\"");
    EXPECT_FALSE(button("cameraDialogConfirm")->isEnabled());
    ASSERT_TRUE(button("cameraEmptyClearSearch")->isVisible());
    QTest::mouseClick(button("cameraEmptyClearSearch"), Qt::LeftButton);
    EXPECT_EQ(dialog->searchBox()->text(), "");
    EXPECT_EQ(texts(dialog->brandList()).size(), 1 + CameraDatabase::brands().size());
    EXPECT_EQ(QApplication::focusWidget(), dialog->searchBox());
}

TEST_F(CameraDialogTest, ReopeningSelectsTheLastSearchSoThatTypingReplacesIt)
{
    pick({{"Canon", "Canon EOS R5"}});
    CameraSelectionDialog* dialog = openFor(std::nullopt);
    QTest::keyClicks(dialog->searchBox(), "x-t5");
    QTest::keyClick(dialog->searchBox(), Qt::Key_Escape);
    dialog = reopen();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->searchBox()->text(), "x-t5");
    EXPECT_EQ(dialog->searchBox()->selectedText(), "x-t5");
    QTest::keyClicks(QApplication::focusWidget(), "a7");
    EXPECT_EQ(dialog->searchBox()->text(), "a7");
    EXPECT_EQ(texts(dialog->brandList()), QStringList({"Favorites", "Sony"}))
        << "no camera was confirmed yet, so nothing is recent";
}

TEST_F(CameraDialogTest, DownAndUpMoveBetweenTheSearchAndTheResultsAndEnterTakesTheOnlyOne)
{
    pick({{"Canon", "Canon EOS R5"}});
    CameraSelectionDialog* dialog = openFor(std::nullopt);
    QTest::keyClicks(dialog->searchBox(), "a7");
    QTest::keyClick(dialog->searchBox(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), dialog->grid());
    EXPECT_EQ(dialog->grid()->currentItem()->text(), "α7R V");
    QTest::keyClick(dialog->grid(), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), dialog->searchBox());

    // One camera found is the one selected: Enter confirms it.
    dialog->searchBox()->selectAll();
    QTest::keyClicks(dialog->searchBox(), "z63");
    EXPECT_EQ(label("cameraSelectionText")->text(), "Selected: Nikon Z6 III");
    QTest::keyClick(dialog->searchBox(), Qt::Key_Return);
    EXPECT_EQ(openedDialog(), nullptr);
    EXPECT_EQ(workflow().cameras().globalModel(), "Z6 III");

    // It is now the recent camera, listed first.
    dialog = reopen();
    EXPECT_EQ(texts(dialog->brandList()).first(), "Recent");
    dialog->brandList()->setCurrentRow(0);
    EXPECT_EQ(texts(dialog->grid()), QStringList{"Nikon Z6 III"});
}

TEST_F(CameraDialogTest, AFileThatSaysNothingOfItsCameraGetsNoCameraNobodyChose)
{
    QDir().mkpath(m_dir.filePath("odd"));
    QFile(m_dir.filePath("odd/IMG_BAD.dng")).open(QIODevice::WriteOnly);
    ASSERT_TRUE(testing::writeTestDng(m_dir.filePath("odd/IMG_H.dng"),
                                      {.make = "Hasselblad", .model = "X2D 100C"}));
    AppWindowFixture::pick({m_dir.filePath("odd/IMG_BAD.dng"), m_dir.filePath("odd/IMG_H.dng")});
    for (int row : {0, 1}) {
        SCOPED_TRACE(row);
        CameraSelectionDialog* dialog = openFor(row);
        ASSERT_TRUE(dialog);
        EXPECT_FALSE(m_window.findChild<QWidget*>("cameraSelectionStrip")->isVisible());
        EXPECT_FALSE(button("cameraDialogConfirm")->isEnabled()) << "nothing selected";
        dialog->close();
        // The camera for all files is a choice, which it then gets.
        workflow().cameras().setGlobalCamera("Nikon", "Z8");
        dialog = openFor(row);
        EXPECT_EQ(label("cameraSelectionText")->text(), "Selected: Nikon Z8");
        dialog->close();
        workflow().cameras().setGlobalCamera("", "");
    }
}

TEST_F(CameraDialogTest, EscapeAndTheDimmedAreaCloseWithoutAChange)
{
    pick({{"Canon", "Canon EOS R5"}});
    CameraSelectionDialog* dialog = openFor(std::nullopt);
    ASSERT_TRUE(dialog);
    clickCell(dialog->grid(), "α1");
    QTest::keyClick(dialog->grid(), Qt::Key_Escape);
    EXPECT_EQ(openedDialog(), nullptr);
    EXPECT_EQ(workflow().cameras().globalBrand(), "");

    dialog = openFor(std::nullopt);
    clickCell(dialog->grid(), "α1");
    auto* overlay = m_window.findChild<DimmedOverlay*>();
    ASSERT_TRUE(overlay);
    QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(openedDialog(), nullptr);
    EXPECT_EQ(workflow().cameras().globalModel(), "");

    // Cancel and the cross close it too.
    openFor(std::nullopt);
    QTest::mouseClick(button("cameraDialogCancel"), Qt::LeftButton);
    EXPECT_EQ(openedDialog(), nullptr);
    openFor(std::nullopt);
    QTest::mouseClick(button("cameraDialogClose"), Qt::LeftButton);
    EXPECT_EQ(openedDialog(), nullptr);
}

TEST_F(CameraDialogTest, TheKeyboardReachesEveryControlAndNamesThem)
{
    pick({{"Canon", "Canon EOS R5"}});
    CameraSelectionDialog* dialog = openFor(std::nullopt);
    ASSERT_TRUE(dialog);
    QStringList reached;
    for (int i = 0; i < 7; ++i) {
        reached << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(reached,
              QStringList({"cameraSearch", "cameraBrands", "cameraGrid", "cameraDialogCancel",
                           "cameraDialogConfirm", "cameraDialogClose", "cameraSearch"}))
        << "Tab stays in the dialog";

    // The arrows move through the brands.
    dialog->brandList()->setFocus();
    QTest::keyClick(dialog->brandList(), Qt::Key_Down);
    EXPECT_EQ(dialog->brandList()->currentItem()->text(), "Canon");
    for (const char* name : {"cameraSearch", "cameraBrands", "cameraGrid", "cameraDialogCancel",
                             "cameraDialogConfirm", "cameraDialogClose"}) {
        QWidget* widget = dialog->findChild<QWidget*>(name);
        ASSERT_TRUE(widget) << name;
        EXPECT_FALSE(
            QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).isEmpty())
            << name;
    }
}

} // namespace
} // namespace velto

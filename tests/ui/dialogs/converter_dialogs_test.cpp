// The install dialog, the information dialog and the download guide in the window.

#include "dialogs/dng_install_dialog.h"
#include "support/app_window_fixture.h"
#include "support/printers.h"
#include "widgets/dimmed_overlay.h"
#include "widgets/link_row.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QPushButton>
#include <QStackedWidget>

namespace velto {
namespace {

class ConverterDialogsTest : public testing::AppWindowFixture {
protected:
    DngInstallDialog* openInstallDialog()
    {
        m_screen->showDngInstallDialog();
        auto* dialog = find<DngInstallDialog>("dngInstallDialog");
        EXPECT_TRUE(dialog && dialog->isVisible());
        return dialog;
    }

    DngInstallDialog* installDialog() const { return find<DngInstallDialog>("dngInstallDialog"); }
};

TEST_F(ConverterDialogsTest, StartUpHereOpensNoDialogAndOneOpensAtATime)
{
    // Adobe makes no converter for this system: a missing one is not asked for at start.
    EXPECT_EQ(workflow().converter().status(), DngConverterStatus::unavailable);
    EXPECT_EQ(installDialog(), nullptr);

    DngInstallDialog* dialog = openInstallDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->width(), 600);
    EXPECT_EQ(text("dialogCardTitle"), "DNG Converter Not Detected");
    EXPECT_TRUE(dialog->message().isEmpty());
    m_screen->showDngInstallDialog();
    EXPECT_EQ(m_window.findChildren<DngInstallDialog*>().size(), 1);

    // A click on the dimmed window closes it, without the information dialog.
    QTest::mouseClick(find("dimmedOverlay"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(installDialog(), nullptr);
    EXPECT_EQ(find("converterInformationDialog"), nullptr);
}

TEST_F(ConverterDialogsTest, ReDetectShowsItsSpinnerForAtLeastTheMinimumThenTellsTheOutcome)
{
    DngInstallDialog* dialog = openInstallDialog();
    QElapsedTimer clock;
    clock.start();
    click("redetectButton");
    EXPECT_TRUE(dialog->isBusy());
    EXPECT_FALSE(button("redetectButton")->isEnabled());
    EXPECT_EQ(button("redetectButton")->text(), "Detecting…");
    EXPECT_TRUE(button("selectConverterPathButton")->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->isBusy(); }, 5000));
    EXPECT_GE(clock.elapsed(), DngInstallDialog::kMinimumDetecting.count());
    EXPECT_EQ(dialog->message(),
              "Still not detected. Please ensure it is installed or try selecting the path.");
    EXPECT_EQ(button("redetectButton")->text(), "Re-detect");

    // Found: the dialog closes with the banner, and the earlier error is cleared.
    workflow().links().open("no address");
    ASSERT_TRUE(workflow().errorMessage().text());
    installStandInConverter();
    click("redetectButton");
    ASSERT_TRUE(QTest::qWaitFor([&] { return installDialog() == nullptr; }, 5000));
    EXPECT_EQ(banner(), "Adobe DNG Converter detected");
    EXPECT_EQ(workflow().converter().status(), DngConverterStatus::available);
    EXPECT_EQ(workflow().errorMessage().text(), std::nullopt);
}

TEST_F(ConverterDialogsTest, SelectPathTellsAnInvalidChoiceAndClosesOnTheConverter)
{
    DngInstallDialog* dialog = openInstallDialog();
    const QString invalid =
        "Selected path invalid or not detected. Please select the .app or its executable and "
        "retry.";

    // Cancelled while the converter is missing.
    click("selectConverterPathButton");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->isBusy(); }, 5000));
    EXPECT_EQ(dialog->message(), invalid);

    // A path with no file behind it: refused with the warning, nothing stored.
    m_fake.fileDialog->nextFile = m_dir.filePath("missing");
    click("selectConverterPathButton");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->isBusy(); }, 5000));
    EXPECT_EQ(dialog->message(), invalid);
    EXPECT_EQ(banner(),
              "The selected path holds no program to run; please choose Adobe DNG Converter.app");
    EXPECT_FALSE(m_fake.preferences->values.contains(settings::kDngConverterPath));

    // The stand-in, chosen as a file where the converter is not a bundle.
    const QString converter = installStandInConverter();
    m_environment.unset("DNG_CONVERTER_PATH");
    m_fake.fileDialog->nextFile = converter;
    click("selectConverterPathButton");
    ASSERT_TRUE(QTest::qWaitFor([&] { return installDialog() == nullptr; }, 5000));
    EXPECT_EQ(banner(), "Adobe DNG Converter detected");
    EXPECT_EQ(workflow().converter().path(), converter);
    EXPECT_EQ(m_fake.fileDialog->directoryRequests.size(), 0);
}

TEST_F(ConverterDialogsTest, NotNowLeadsToTheInformationDialogAndFromThereToSettings)
{
    openInstallDialog();
    click("notNowButton");
    EXPECT_EQ(installDialog(), nullptr);
    QWidget* information = find("converterInformationDialog");
    ASSERT_TRUE(information);
    EXPECT_LE(information->width(), 560);
    EXPECT_EQ(text("dialogCardTitle"), "Information");
    click("gotItButton");
    EXPECT_EQ(find("converterInformationDialog"), nullptr);
    EXPECT_EQ(m_screen->selectedNavigationIndex(), 0);

    openInstallDialog();
    click("notNowButton");
    click("goToSettingsButton");
    EXPECT_EQ(find("converterInformationDialog"), nullptr);
    EXPECT_EQ(m_screen->selectedNavigationIndex(), 1);
    EXPECT_TRUE(find("settingsScreen")->isVisible());
}

TEST_F(ConverterDialogsTest, TheGuideCopiesAndOpensItsLinksAndAFailureReachesTheSettingsPage)
{
    openInstallDialog();
    click("downloadConverterButton");
    QWidget* guide = find("downloadGuideDialog");
    ASSERT_TRUE(guide && guide->isVisible());
    EXPECT_EQ(guide->width(), 640);
    EXPECT_TRUE(installDialog()) << "the install dialog stays under the guide";
    // Adobe's English page in the English window.
    const QString official = "https://helpx.adobe.com/camera-raw/using/adobe-dng-converter.html";

    auto* officialRow = find<LinkRow>("officialLinkRow");
    EXPECT_EQ(officialRow->findChild<QLabel*>("linkRowUrl")->text(), official);
    QTest::mouseClick(officialRow->copyButton(), Qt::LeftButton);
    EXPECT_EQ(m_fake.clipboard->text, official);
    EXPECT_EQ(banner(), "Link copied to clipboard");
    QTest::mouseClick(officialRow->openButton(), Qt::LeftButton);
    ASSERT_EQ(m_fake.urlOpener->opened.size(), 1);
    EXPECT_EQ(m_fake.urlOpener->opened.first().toString(), official);

    // No mirror is configured: the row says so and offers nothing.
    auto* mirrorRow = find<LinkRow>("mirrorLinkRow");
    EXPECT_EQ(mirrorRow->findChild<QLabel*>("linkRowUrl")->text(), "No link configured");
    EXPECT_FALSE(mirrorRow->copyButton()->isEnabled());
    EXPECT_FALSE(mirrorRow->openButton()->isEnabled());

    // The system cannot open the link: only the settings page says so.
    m_fake.urlOpener->canOpen = false;
    QTest::mouseClick(officialRow->openButton(), Qt::LeftButton);
    click("downloadGuideClose");
    EXPECT_EQ(find("downloadGuideDialog"), nullptr);
    click("notNowButton");
    click("goToSettingsButton");
    const auto* error = find<QLabel>("converterError");
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->isVisible());
    EXPECT_EQ(error->text(), "Open link failed: Cannot open link");
}

TEST_F(ConverterDialogsTest, AStoredMirrorLinkIsOfferedInTheGuide)
{
    m_fake.preferences->values.insert(settings::kDngMirrorBaidu,
                                      QString("https://pan.example.com/s/1?pwd=abcd"));
    workflow().converter().loadMirrorUrl();
    m_screen->showDownloadGuide();
    auto* mirrorRow = find<LinkRow>("mirrorLinkRow");
    ASSERT_TRUE(mirrorRow);
    QTest::mouseClick(mirrorRow->openButton(), Qt::LeftButton);
    ASSERT_EQ(m_fake.urlOpener->opened.size(), 1);
    EXPECT_EQ(m_fake.urlOpener->opened.first().toString(), "https://pan.example.com/s/1?pwd=abcd");
}

} // namespace
} // namespace velto

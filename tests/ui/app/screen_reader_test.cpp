// What a screen reader gets from the window: dialogs that say they are dialogs and what
// they are about, the focus inside them, alerts for messages, and a name for every button.

#include "content/promo_data.h"
#include "dialogs/qr_dialog.h"
#include "support/app_window_fixture.h"
#include "widgets/accessible_alert.h"
#include "widgets/dialog_card.h"
#include "widgets/dimmed_overlay.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>

namespace velto {
namespace {

class ScreenReaderTest : public testing::AppWindowFixture {
protected:
    static QString accessibleName(QWidget* widget)
    {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    }

    // The dialog shown now over the window, none when there is none.
    QWidget* openDialog() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const auto overlays = m_window.findChildren<DimmedOverlay*>();
        for (DimmedOverlay* overlay : overlays) {
            if (overlay->isVisible())
                return overlay->content();
        }
        return nullptr;
    }
};

TEST_F(ScreenReaderTest, EveryDialogIsADialogNamedByItsTitleAndHasTheFocus)
{
    pick({dng("r/IMG_1.dng")});
    const PromoApp* withQr = nullptr;
    for (const PromoApp& app : promoApps()) {
        if (app.qrAsset && !app.qrAsset->isEmpty())
            withQr = &app;
    }
    ASSERT_TRUE(withQr);
    const std::pair<const char*, std::function<void()>> dialogs[] = {
        {"Select camera brand and model",
         [&] {
             m_screen->showCameraSelectionDialog();
         }},
        {"DNG Converter Not Detected",
         [&] {
             m_screen->showDngInstallDialog();
         }},
        {"Information",
         [&] {
             click("notNowButton");
         }},
        {"Download Adobe DNG Converter",
         [&] {
             m_screen->showDownloadGuide();
         }},
        {nullptr,
         [&] {
             showQrDialog(&m_window, *withQr);
         }},
    };
    for (const auto& [title, open] : dialogs) {
        SCOPED_TRACE(title ? title : "QR code");
        open();
        QWidget* dialog = openDialog();
        ASSERT_TRUE(dialog);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(dialog);
        EXPECT_EQ(face->role(), QAccessible::Dialog);
        const QString name = face->text(QAccessible::Name);
        EXPECT_FALSE(name.isEmpty());
        if (title) {
            EXPECT_EQ(name, title);
        }
        EXPECT_TRUE(dialog->isAncestorOf(QApplication::focusWidget())) << "it takes the focus";
        // Every button in it is named, the icon-only ones included.
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
            if (button->isVisible()) {
                EXPECT_FALSE(accessibleName(button).isEmpty())
                    << button->objectName().toStdString();
            }
        }
        // "Not now" leads on to the information dialog; the others close with Escape.
        if (QString(title) != "DNG Converter Not Detected") {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            EXPECT_EQ(openDialog(), nullptr);
        }
    }
}

TEST_F(ScreenReaderTest, MessagesAreAnnouncedAndEveryButtonOfThePagesIsNamed)
{
    QList<std::pair<const QWidget*, QString>> alerts;
    observeAccessibleAlerts([&](const QWidget* widget, const QString& text) {
        alerts.append({widget, text});
    });
    pick({dng("r/IMG_1.dng")});
    // A message of the workflow, shown as a banner.
    click("applyToAllButton");
    observeAccessibleAlerts({});
    ASSERT_FALSE(alerts.isEmpty());
    EXPECT_EQ(alerts.last().second, banner());
    EXPECT_EQ(accessibleName(const_cast<QWidget*>(alerts.last().first)), banner());

    // The search box's clear button, the table, and every button of every page.
    EXPECT_EQ(accessibleName(find("fileTable")), "Selected files (1)");
    for (int page = 0; page < 5; ++page) {
        m_screen->selectNavigationItem(page);
        QCoreApplication::processEvents();
        for (QAbstractButton* button : m_window.findChildren<QAbstractButton*>()) {
            if (button->isVisible()) {
                EXPECT_FALSE(accessibleName(button).isEmpty())
                    << "page " << page << ": " << button->objectName().toStdString();
            }
        }
    }
    m_screen->showCameraSelectionDialog();
    auto* search = find<QLineEdit>("cameraSearch");
    ASSERT_TRUE(search);
    QTest::keyClicks(search, "z9");
    QStringList named;
    for (QAbstractButton* button : search->findChildren<QAbstractButton*>()) {
        if (button->isVisible())
            named << accessibleName(button);
    }
    named.sort();
    EXPECT_EQ(named, QStringList({"Clear search", "Search brand or model"}));
}

} // namespace
} // namespace velto

// The support, feedback and about pages and the QR code dialog, on the real window over
// fake platform services.

#include "content/promo_data.h"
#include "dialogs/qr_dialog.h"
#include "pages/feedback/feedback_screen.h"
#include "pages/support/promo_app_row.h"
#include "support/app_window_fixture.h"
#include "widgets/asset_image.h"
#include "widgets/card_grid.h"
#include "widgets/responsive_row.h"
#include "widgets/svg_icon.h"
#include "widgets/transient_message.h"

#include <QLayout>
#include <QTimer>

namespace velto {
namespace {

enum Page { kSupport = 2, kFeedback = 3, kAbout = 4 };

class InformationPagesTest : public testing::AppWindowFixture {
protected:
    void show(Page page)
    {
        m_screen->selectNavigationItem(page);
        QCoreApplication::processEvents();
    }
    QList<PromoAppRow*> appRows(const char* page) const
    {
        return find(page)->findChildren<PromoAppRow*>();
    }
    // Lets the image checks of a just built dialog or page answer.
    static void letImagesLoad() { QCoreApplication::processEvents(); }
};

TEST_F(InformationPagesTest, TheAboutPageShowsTheVersionItReadsEachTimeItIsShown)
{
    struct Case {
        const char* name;
        QString version;
        QString build;
        bool failing;
        QString line;
    } const cases[] = {
        {"normal", "1.2.0", "5", false, "Version: 1.2.0 (5)"},
        {"noBuildNumber", "1.2.0", "", false, "Version: 1.2.0 (-)"},
        {"noVersion", "", "7", false, "Version: - (7)"},
        {"failingService", "1.2.0", "5", true, "Version: -"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_fake.appInfo->versionText = c.version;
        m_fake.appInfo->buildNumberText = c.build;
        m_fake.appInfo->failing = c.failing;
        show(kSupport);
        m_screen->selectNavigationItem(kAbout);
        EXPECT_EQ(text("aboutVersion"), "Loading version…");
        QCoreApplication::processEvents();
        EXPECT_EQ(text("aboutVersion"), c.line);
    }
    EXPECT_EQ(text("aboutTitle"), "About Velto Studio");
    m_app->setLocale(AppLocale("zh", "Hant"));
    EXPECT_EQ(text("aboutVersion"), "版本：-");
    EXPECT_EQ(text("aboutTitle"), "關於 Velto Studio");
}

TEST_F(InformationPagesTest, AnAppWithAQrCodeOpensItsDialogAndTheOthersTheirPages)
{
    show(kAbout);
    const QList<PromoAppRow*> rows = appRows("aboutScreen");
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.at(0)->nameText(), "Lumen Notes");

    QTest::mouseClick(rows.at(0), Qt::LeftButton);
    auto* image = find<AssetImage>("qrDialogImage");
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->isChecking()); // the spinner, until the image is checked
    letImagesLoad();
    EXPECT_TRUE(image->showsImage());
    EXPECT_EQ(text("dialogCardTitle"), "Lumen Notes");
    EXPECT_EQ(text("qrDialogCaption"), "Scan the QR code to download the app");
    EXPECT_TRUE(m_fake.urlOpener->opened.isEmpty());
    click("qrDialogClose");
    EXPECT_FALSE(find("qrDialog"));

    // The row's glyph does what the row does; rows without a QR code open their address.
    QTest::mouseClick(rows.at(1)->findChild<QAbstractButton*>("promoAppAction"), Qt::LeftButton);
    QTest::mouseClick(rows.at(2), Qt::LeftButton);
    EXPECT_EQ(m_fake.urlOpener->opened,
              (QList<QUrl>{QUrl(*promoApps().at(1).url), QUrl(*promoApps().at(2).url)}));
    EXPECT_FALSE(find("qrDialog"));

    // A failing opener shows nothing.
    m_fake.urlOpener->failure = "no browser";
    QTest::mouseClick(rows.at(1), Qt::LeftButton);
    EXPECT_TRUE(banner().isEmpty());
}

TEST_F(InformationPagesTest, TheSponsorshipCodeOpensWithItsOwnTitleAndCaption)
{
    show(kSupport);
    letImagesLoad();
    EXPECT_TRUE(find<AssetImage>("sponsorshipQr")->showsImage());
    QTest::mouseClick(find("qrTile"), Qt::LeftButton);
    letImagesLoad();
    EXPECT_TRUE(find<AssetImage>("qrDialogImage")->showsImage());
    EXPECT_EQ(text("dialogCardTitle"), "Support & Sponsorship");
    EXPECT_EQ(text("qrDialogCaption"), "Buy me a milk tea or a drumstick");

    // The support page's rows wrap and open like the about page's.
    click("qrDialogClose");
    QTest::mouseClick(appRows("supportScreen").at(2), Qt::LeftButton);
    EXPECT_EQ(m_fake.urlOpener->opened, QList<QUrl>{QUrl(*promoApps().at(2).url)});
}

TEST_F(InformationPagesTest, TheQrDialogCaptionAndAMissingImage)
{
    const auto entry = [](const char* qr, QString description) {
        PromoApp app = promoApps().at(0);
        app.qrAsset = QString::fromLatin1(qr);
        app.descriptionBuilder = [description](const AppLocalizations&) {
            return description;
        };
        return app;
    };
    const AppLocalizations& l10n = AppLocalizations::of(m_screen);
    EXPECT_EQ(qrCaption(l10n, entry(":/x/donate-2.png", "Anything")), l10n.sponsorshipCaption());
    EXPECT_EQ(qrCaption(l10n, entry(":/x/app.png", l10n.sponsorshipCaption())),
              l10n.sponsorshipCaption());
    EXPECT_EQ(qrCaption(l10n, entry(":/x/app.png", "Anything")), l10n.qrScanCaption());

    showQrDialog(&m_window, entry(":/assets/qr/missing.png", "Anything"));
    letImagesLoad();
    EXPECT_EQ(find<AssetImage>("qrDialogImage")->shownText(), "Image failed to load");
    EXPECT_EQ(text("qrDialogCaption"), "Scan the QR code to download the app");
    click("qrDialogClose");

    // An entry meant to show a QR code but without one does nothing at all.
    PromoApp withoutQr = promoApps().at(0);
    withoutQr.qrAsset.reset();
    activatePromoApp(&m_window, withoutQr, [](const QString&) { FAIL() << "opened a link"; });
    EXPECT_FALSE(find("qrDialog"));
}

TEST_F(InformationPagesTest, TheSupportCardsStandSideBySideFrom900Pixels)
{
    show(kSupport);
    auto* cards = find<ResponsiveRow>("supportCards");
    QWidget* sponsorship = find("sponsorshipCard");
    QWidget* apps = find("supportAppsCard");
    EXPECT_TRUE(cards->isSideBySide()); // at the smallest window
    for (const int width : {900, 899, 900}) {
        SCOPED_TRACE(width);
        cards->resize(width, cards->height());
        cards->layout()->activate();
        if (width >= 900) {
            EXPECT_EQ(sponsorship->geometry(), QRect(0, 0, 380, sponsorship->height()));
            EXPECT_EQ(apps->y(), 0);
            EXPECT_EQ(apps->geometry().right(), width - 1);
        } else {
            EXPECT_EQ(sponsorship->width(), width);
            EXPECT_GE(apps->y(), sponsorship->geometry().bottom());
        }
    }
}

TEST_F(InformationPagesTest, TheFeedbackPageArrangesItselfByTheWidthItHas)
{
    show(kFeedback);
    QWidget* column = find("feedbackColumn");
    auto* grid = find<CardGrid>("socialGrid");
    auto* qr = find<ResponsiveRow>("qrSection");
    QWidget* email = find("emailCard");
    struct Case {
        int width;
        bool qrSideBySide;
        int columns;
        int cellWidth;
    } const cases[] = {
        {601, true, 2, (601 - 10) / 2},
        {600, false, 1, 600},
        {901, true, 3, (901 - 20) / 3},
        {900, true, 2, (900 - 10) / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // Tall enough for any arrangement: the page scrolls.
        column->resize(c.width, 3000);
        column->layout()->activate();
        EXPECT_EQ(qr->isSideBySide(), c.qrSideBySide);
        EXPECT_EQ(grid->columns(), c.columns);
        const QWidget* first = find("socialLink_xiaohongshu");
        const QWidget* second = find("socialLink_jike");
        EXPECT_EQ(first->width(), c.cellWidth);
        EXPECT_EQ(first->height(), qRound(c.cellWidth / 5.0));
        EXPECT_EQ(second->x(), c.columns == 1 ? 0 : c.cellWidth + 10);
        EXPECT_EQ(grid->height(), grid->heightForWidth(c.width)); // no more, no less
        EXPECT_EQ(email->maximumWidth(), c.cellWidth);
    }
}

TEST_F(InformationPagesTest, ProfilesAndTheMailAddressOpenAndCopy)
{
    show(kFeedback);
    QTest::mouseClick(find("socialLink_github"), Qt::LeftButton);
    click("emailSend");
    EXPECT_EQ(m_fake.urlOpener->opened,
              (QList<QUrl>{QUrl("https://github.example.com/velto-studio"),
                           QUrl("mailto:feedback@example.com")}));

    m_fake.clipboard->failing = true;
    click("emailCopy");
    EXPECT_FALSE(TransientMessage::current(&m_window));

    m_fake.clipboard->failing = false;
    click("emailCopy");
    EXPECT_EQ(m_fake.clipboard->text, "feedback@example.com");
    TransientMessage* message = TransientMessage::current(&m_window);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text(), "Email address copied");
    EXPECT_GE(message->y(), m_window.height() / 2); // at the bottom
    EXPECT_EQ(message->timer()->interval(), 4000);
    EXPECT_TRUE(message->timer()->isActive());
    message->timer()->start(0);
    QTRY_VERIFY(!TransientMessage::current(&m_window));
    EXPECT_TRUE(banner().isEmpty());
}

TEST_F(InformationPagesTest, ControlsHaveNamesAndCardsOpenFromTheKeyboard)
{
    show(kFeedback);
    EXPECT_EQ(button("emailCopy")->accessibleName(), "Copy");
    EXPECT_EQ(button("emailSend")->accessibleName(), "Send email");
    QWidget* github = find("socialLink_github");
    EXPECT_EQ(github->accessibleName(), "GitHub");
    QTest::keyClick(github, Qt::Key_Return);
    EXPECT_EQ(m_fake.urlOpener->opened,
              QList<QUrl>{QUrl("https://github.example.com/velto-studio")});

    show(kSupport);
    QWidget* tile = find("qrTile");
    EXPECT_EQ(tile->accessibleName(), "Support & Sponsorship");
    QTest::keyClick(tile, Qt::Key_Space);
    ASSERT_TRUE(find("qrDialog"));
    EXPECT_EQ(button("qrDialogClose")->accessibleName(), "Close");
    click("qrDialogClose");

    show(kAbout);
    const QList<PromoAppRow*> rows = appRows("aboutScreen");
    EXPECT_EQ(rows.at(1)->findChild<QAbstractButton*>("promoAppAction")->accessibleName(),
              "Frame Kit");
}

TEST_F(InformationPagesTest, FeedbackTextsFollowTheLanguage)
{
    show(kFeedback);
    auto labels = [&] {
        QStringList texts;
        for (const char* name : {"socialLink_xiaohongshu", "socialLink_jike", "socialLink_twitter",
                                 "socialLink_github", "socialLink_blog"})
            texts << find(name)->findChild<QLabel*>("socialLinkLabel")->text();
        return texts.join(u'|');
    };
    EXPECT_EQ(text("feedbackTitle"), "Feedback");
    EXPECT_EQ(text("socialHeading"), "Social Media");
    EXPECT_EQ(labels(), "Xiaohongshu|Jike|Twitter|GitHub|Blog");
    EXPECT_EQ(button("emailCopy")->toolTip(), "Copy");
    m_app->setLocale(AppLocale("zh", "Hant"));
    EXPECT_EQ(text("feedbackTitle"), "交流回饋");
    EXPECT_EQ(text("socialHeading"), "社群媒體");
    EXPECT_EQ(labels(), "小紅書|即刻|Twitter|GitHub|部落格");
    EXPECT_EQ(button("emailSend")->toolTip(), "傳送郵件");
    m_app->setLocale(AppLocale("zh"));
    EXPECT_EQ(text("feedbackTitle"), "交流反馈");
    EXPECT_EQ(button("emailSend")->toolTip(), "发送邮件");
}

TEST_F(InformationPagesTest, AQrCardSaysNotFoundUntilItsImageLoads)
{
    // A page built now, as the window builds it.
    auto* page = new FeedbackScreen(
        m_fake.platform, [](const QString&) {}, m_screen);
    const QList<AssetImage*> images = page->findChildren<AssetImage*>("qrCardImage");
    ASSERT_EQ(images.size(), 2);
    EXPECT_EQ(images.at(0)->shownText(), "QR code not found");
    letImagesLoad();
    EXPECT_TRUE(images.at(0)->showsImage());
    EXPECT_TRUE(images.at(1)->showsImage());

    AssetImage missing(":/assets/qr/missing.png", QSize(160, 160), 8,
                       AssetImage::WhileChecking::failureText, nullptr);
    missing.setFailureText("QR code not found");
    letImagesLoad();
    EXPECT_FALSE(missing.isChecking());
    EXPECT_EQ(missing.shownText(), "QR code not found");
    delete page;
}

TEST(TintedSvg, DrawsEveryPaintedPartInTheOneColour)
{
    // A black mark and a two-coloured drawing alike.
    for (const char* asset :
         {":/assets/icons/social/x.svg", ":/assets/icons/proposals/aperture-info.brand.svg"}) {
        SCOPED_TRACE(asset);
        const QImage image = tintedSvg(asset, 20, QColor(0xFE, 0x2C, 0x55)).toImage();
        ASSERT_FALSE(image.isNull());
        int painted = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Edges keep their coverage; their colour is rounded through premultiplied alpha.
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.alpha() < 255)
                    continue;
                ++painted;
                EXPECT_EQ(pixel.rgb(), qRgb(0xFE, 0x2C, 0x55)) << x << "," << y;
            }
        }
        EXPECT_GT(painted, 40);
    }
    EXPECT_TRUE(tintedSvg(":/assets/icons/social/missing.svg", 20, Qt::red).isNull());
}

} // namespace
} // namespace velto

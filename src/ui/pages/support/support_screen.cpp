#include "pages/support/support_screen.h"

#include "content/promo_data.h"
#include "dialogs/qr_dialog.h"
#include "l10n/localization_scope.h"
#include "pages/support/promo_app_row.h"
#include "style/app_colors.h"
#include "widgets/asset_image.h"
#include "widgets/responsive_row.h"
#include "widgets/scrolling_page.h"
#include "widgets/svg_icon.h"

#include <QBoxLayout>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace velto {
namespace {

constexpr int kMaxWidth = 960;
constexpr int kSideBySideFrom = 900;
constexpr int kSponsorshipWidth = 380;
constexpr int kQrSize = 180;

// A card's heading: a glyph in the accent colour and the title.
QHBoxLayout* cardHeading(const char* icon, QLabel* title, QWidget* parent)
{
    auto* glyph = new QLabel(parent);
    glyph->setPixmap(svgIcon(QStringLiteral(":/assets/icons/ui/%1.svg").arg(QLatin1String(icon)),
                             22, colors::kAccent));
    title->setProperty("textRole", QStringLiteral("cardHeading"));
    title->setWordWrap(true);
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    row->addWidget(glyph, 0, Qt::AlignVCenter);
    row->addWidget(title, 1);
    return row;
}

} // namespace

SupportScreen::SupportScreen(std::function<void(const QString&)> openLink, QWidget* parent)
    : QWidget(parent), m_openLink(std::move(openLink))
{
    setObjectName(QStringLiteral("supportScreen"));
    auto* page = ScrollingPage::fill(this, kMaxWidth, Qt::ScrollBarAlwaysOn);
    page->setObjectName(QStringLiteral("supportScroll"));
    m_cards = new ResponsiveRow(kSideBySideFrom, 20, page->columnWidget());
    m_cards->setObjectName(QStringLiteral("supportCards"));
    // Each card as tall as its content, both at the top.
    m_cards->boxLayout()->addWidget(buildSponsorshipCard(), 0, Qt::AlignTop);
    m_cards->boxLayout()->addWidget(buildAppsCard(), 1, Qt::AlignTop);
    connect(m_cards, &ResponsiveRow::arrangementChanged, this, [this](bool sideBySide) {
        // Side by side the sponsorship card keeps its width; above the apps it spans the row.
        if (sideBySide)
            m_sponsorshipCard->setFixedWidth(kSponsorshipWidth);
        else
            m_sponsorshipCard->setMaximumWidth(QWIDGETSIZE_MAX);
        m_sponsorshipCard->setMinimumWidth(sideBySide ? kSponsorshipWidth : 0);
    });
    page->column()->addWidget(m_cards);
    page->column()->addStretch();

    retranslate();
    connect(&LocalizationScope::of(this), &LocalizationScope::changed, this,
            &SupportScreen::retranslate);
}

QWidget* SupportScreen::buildSponsorshipCard()
{
    QFrame* frame = sectionCard(m_cards);
    frame->setObjectName(QStringLiteral("sponsorshipCard"));
    m_sponsorshipCard = frame;
    m_sponsorshipHeading = new QLabel(frame);
    m_sponsorshipHeading->setObjectName(QStringLiteral("sponsorshipHeading"));

    auto* tile = new QFrame(frame);
    tile->setObjectName(QStringLiteral("qrTile"));
    tile->setCursor(Qt::PointingHandCursor);
    tile->setFocusPolicy(Qt::StrongFocus);
    tile->installEventFilter(this);
    m_qrTile = tile;
    m_qrImage = new AssetImage(QStringLiteral(":/assets/qr/donate.png"), QSize(kQrSize, kQrSize), 8,
                               AssetImage::WhileChecking::failureText, tile);
    m_qrImage->setObjectName(QStringLiteral("sponsorshipQr"));
    auto* tileLayout = new QVBoxLayout(tile);
    tileLayout->setContentsMargins(12, 12, 12, 12);
    tileLayout->addWidget(m_qrImage);

    m_sponsorshipCaption = new QLabel(frame);
    m_sponsorshipCaption->setObjectName(QStringLiteral("sponsorshipCaption"));
    m_sponsorshipCaption->setProperty("textRole", QStringLiteral("note"));
    m_sponsorshipCaption->setAlignment(Qt::AlignCenter);
    m_sponsorshipCaption->setWordWrap(true);

    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(14);
    layout->addLayout(cardHeading("support", m_sponsorshipHeading, frame));
    layout->addWidget(tile, 0, Qt::AlignHCenter);
    layout->addWidget(m_sponsorshipCaption);
    return frame;
}

QWidget* SupportScreen::buildAppsCard()
{
    QFrame* frame = sectionCard(m_cards);
    frame->setObjectName(QStringLiteral("supportAppsCard"));
    m_appsHeading = new QLabel(frame);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(8);
    layout->addLayout(cardHeading("recommend", m_appsHeading, frame));
    for (const PromoApp& app : promoApps()) {
        layout->addWidget(new PromoAppRow(
            app, PromoAppRow::Text::wrapping,
            [this, &app] { activatePromoApp(window(), app, m_openLink); }, frame));
    }
    return frame;
}

void SupportScreen::openSponsorshipQr()
{
    showQrDialog(window(), sponsorshipEntry());
}

bool SupportScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_qrTile && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            openSponsorshipQr();
            return true;
        }
    }
    if (watched == m_qrTile && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            m_qrTile->rect().contains(mouse->position().toPoint()))
            openSponsorshipQr();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SupportScreen::retranslate()
{
    const AppLocalizations& l10n = AppLocalizations::of(this);
    m_sponsorshipHeading->setText(l10n.supportAndSponsorship());
    m_qrTile->setAccessibleName(l10n.supportAndSponsorship());
    m_sponsorshipCaption->setText(l10n.sponsorshipCaption());
    m_qrImage->setFailureText(l10n.imageLoadFailed());
    m_appsHeading->setText(l10n.myOtherApps());
}

} // namespace velto

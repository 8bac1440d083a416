#include "pages/feedback/feedback_screen.h"

#include "content/outside_addresses.h"
#include "content/social_links.h"
#include "l10n/localization_scope.h"
#include "platform/platform.h"
#include "style/app_colors.h"
#include "widgets/asset_image.h"
#include "widgets/card_grid.h"
#include "widgets/eliding_label.h"
#include "widgets/responsive_row.h"
#include "widgets/role_label.h"
#include "widgets/scrolling_page.h"
#include "widgets/svg_icon.h"
#include "widgets/transient_message.h"

#include <QBoxLayout>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

namespace velto {
namespace {

constexpr int kGridGap = 10;
constexpr qreal kCellAspectRatio = 5;
constexpr int kQrPartMaxWidth = 240;
constexpr int kQrBox = 160;
constexpr int kBrandBox = 20;

// `mark` centred in the 20 × 20 box every brand icon takes.
QPixmap inBrandBox(const QPixmap& mark)
{
    constexpr qreal kRatio = 2;
    QPixmap box(QSize(kBrandBox, kBrandBox) * kRatio);
    box.fill(Qt::transparent);
    box.setDevicePixelRatio(kRatio);
    QPainter painter(&box);
    const QSizeF size = mark.deviceIndependentSize();
    painter.drawPixmap(QPointF((kBrandBox - size.width()) / 2, (kBrandBox - size.height()) / 2),
                       mark);
    painter.end();
    return box;
}

QPixmap brandIcon(const QString& platform)
{
    const auto social = [](const char* file) {
        return QStringLiteral(":/assets/icons/social/%1").arg(QLatin1String(file));
    };
    if (platform == u"xiaohongshu")
        return inBrandBox(tintedSvg(social("xiaohongshu.svg"), 16, colors::kXiaohongshu));
    if (platform == u"jike") {
        const QPixmap image(social("jike.png"));
        if (!image.isNull())
            return roundedImage(image, QSize(kBrandBox, kBrandBox), 4);
    }
    if (platform == u"twitter")
        return tintedSvg(social("x.svg"), kBrandBox, colors::kTwitter);
    if (platform == u"github")
        return tintedSvg(social("github.svg"), kBrandBox, colors::kGitHub);
    if (platform == u"blog")
        return tintedSvg(social("blog.svg"), kBrandBox, colors::kBlog);
    return svgIcon(QStringLiteral(":/assets/icons/ui/link.svg"), kBrandBox, colors::kOtherLink);
}

// One profile: the brand icon, the platform's name over the address. A click anywhere on
// it opens the address.
class SocialLinkCard : public QFrame {
public:
    SocialLinkCard(const SocialLink& link, std::function<void(const QString&)> openLink,
                   QWidget* parent)
        : QFrame(parent), m_link(link), m_openLink(std::move(openLink))
    {
        setObjectName(QStringLiteral("socialLink_%1").arg(link.platform));
        setProperty("surface", QStringLiteral("section"));
        setProperty("clickable", true);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setAccessibleDescription(link.url);
        auto* icon = new QLabel(this);
        icon->setFixedSize(kBrandBox, kBrandBox);
        icon->setPixmap(brandIcon(link.platform));
        m_label = roleLabel(this, "groupHeading", false, QString());
        m_label->setObjectName(QStringLiteral("socialLinkLabel"));
        auto* address = new ElidingLabel(this);
        address->setObjectName(QStringLiteral("socialLinkAddress"));
        address->setText(link.url);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addStretch();
        texts->addWidget(m_label);
        texts->addWidget(address);
        texts->addStretch();
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(14, 6, 14, 6);
        layout->setSpacing(12);
        layout->addWidget(icon, 0, Qt::AlignVCenter);
        layout->addLayout(texts, 1);
        const auto retranslate = [this] {
            m_label->setText(platformLabel(AppLocalizations::of(this), m_link.platform));
            setAccessibleName(m_label->text());
        };
        retranslate();
        connect(&LocalizationScope::of(this), &LocalizationScope::changed, this, retranslate);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_openLink(m_link.url);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
            event->key() == Qt::Key_Space)
            m_openLink(m_link.url);
        else
            QFrame::keyPressEvent(event);
    }

private:
    SocialLink m_link;
    std::function<void(const QString&)> m_openLink;
    QLabel* m_label;
};

QToolButton* iconButton(const char* icon, const QString& toolTip, const char* name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setProperty("controlStyle", QStringLiteral("glyph"));
    button->setIcon(
        QIcon(svgIcon(QStringLiteral(":/assets/icons/ui/%1.svg").arg(QLatin1String(icon)), 16,
                      colors::kSecondaryText)));
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

int socialGridColumns(int width)
{
    if (width > 900)
        return 3;
    if (width > 600)
        return 2;
    return 1;
}

FeedbackScreen::FeedbackScreen(Platform& platform, std::function<void(const QString&)> openLink,
                               QWidget* parent)
    : QWidget(parent), m_platform(platform), m_openLink(std::move(openLink))
{
    setObjectName(QStringLiteral("feedbackScreen"));
    auto* page = ScrollingPage::fill(this, 0, Qt::ScrollBarAsNeeded);
    page->setObjectName(QStringLiteral("feedbackScroll"));
    m_column = page->columnWidget();
    m_column->setObjectName(QStringLiteral("feedbackColumn"));
    QVBoxLayout* column = page->column();

    m_heading = roleLabel(m_column, "cardHeading");
    m_heading->setObjectName(QStringLiteral("feedbackTitle"));
    column->addWidget(m_heading);
    column->addWidget(buildQrSection());

    m_socialHeading = roleLabel(m_column, "groupHeading");
    m_socialHeading->setObjectName(QStringLiteral("socialHeading"));
    m_socialGrid = new CardGrid(socialGridColumns, kGridGap, kCellAspectRatio, m_column);
    m_socialGrid->setObjectName(QStringLiteral("socialGrid"));
    for (const SocialLink& link : socialLinks())
        m_socialGrid->addCard(new SocialLinkCard(link, m_openLink, m_socialGrid));
    auto* social = new QVBoxLayout;
    social->setSpacing(10);
    social->addWidget(m_socialHeading);
    social->addWidget(m_socialGrid);
    column->addLayout(social);

    auto* email = new QVBoxLayout;
    email->setSpacing(10);
    m_emailHeading = roleLabel(m_column, "groupHeading");
    email->addWidget(m_emailHeading);
    email->addWidget(buildEmailCard());
    column->addLayout(email);
    column->addStretch();
    m_column->installEventFilter(this);

    retranslate();
    connect(&LocalizationScope::of(this), &LocalizationScope::changed, this,
            &FeedbackScreen::retranslate);
}

QWidget* FeedbackScreen::buildQrSection()
{
    // Side by side only when the page is more than 600 pixels wide.
    m_qrRow = new ResponsiveRow(601, 16, m_column);
    m_qrRow->setObjectName(QStringLiteral("qrSection"));
    const QString parts[] = {QStringLiteral(":/assets/qr/photography_group.png"),
                             QStringLiteral(":/assets/qr/feedback.png")};
    for (const QString& asset : parts) {
        QFrame* part = sectionCard(m_qrRow);
        part->setObjectName(QStringLiteral("qrCard"));
        part->setMaximumWidth(kQrPartMaxWidth);
        auto* image = new AssetImage(asset, QSize(kQrBox, kQrBox), 8,
                                     AssetImage::WhileChecking::failureText, part);
        image->setObjectName(QStringLiteral("qrCardImage"));
        auto* caption = roleLabel(part, "small");
        caption->setAlignment(Qt::AlignCenter);
        m_qrCaptions << caption;
        auto* layout = new QVBoxLayout(part);
        layout->setContentsMargins(16, 16, 16, 12);
        layout->setSpacing(6);
        layout->addWidget(image, 0, Qt::AlignHCenter);
        layout->addWidget(caption);
        m_qrRow->boxLayout()->addWidget(part);
        m_qrParts << part;
        m_qrImages << image;
    }
    m_qrRow->boxLayout()->addStretch();
    connect(m_qrRow, &ResponsiveRow::arrangementChanged, this, [this](bool sideBySide) {
        for (QWidget* part : m_qrParts)
            m_qrRow->boxLayout()->setAlignment(part, sideBySide ? Qt::AlignTop : Qt::AlignHCenter);
    });
    for (QWidget* part : m_qrParts)
        m_qrRow->boxLayout()->setAlignment(part, Qt::AlignHCenter);
    return m_qrRow;
}

QWidget* FeedbackScreen::buildEmailCard()
{
    QFrame* frame = sectionCard(m_column);
    frame->setObjectName(QStringLiteral("emailCard"));
    m_emailCard = frame;
    auto* glyph = new QLabel(frame);
    glyph->setPixmap(svgIcon(QStringLiteral(":/assets/icons/ui/mail.svg"), 18, colors::kAccent));
    auto* address = new ElidingLabel(frame);
    address->setObjectName(QStringLiteral("emailAddress"));
    address->setText(addresses::kFeedbackEmail);
    auto* copy = iconButton("copy", QString(), "emailCopy", frame);
    connect(copy, &QToolButton::clicked, this, &FeedbackScreen::copyEmail);
    auto* send = iconButton("send", QString(), "emailSend", frame);
    connect(send, &QToolButton::clicked, this, &FeedbackScreen::writeEmail);
    m_emailCopy = copy;
    m_emailSend = send;
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(14, 10, 10, 10);
    layout->setSpacing(10);
    layout->addWidget(glyph);
    layout->addWidget(address, 1);
    layout->addWidget(copy);
    layout->addWidget(send);
    return frame;
}

void FeedbackScreen::copyEmail()
{
    try {
        m_platform.clipboard().setText(addresses::kFeedbackEmail);
    } catch (const std::exception&) {
        return; // nothing was copied, so nothing is confirmed
    }
    if (isVisible())
        TransientMessage::show(window(), AppLocalizations::of(this).emailCopied());
}

void FeedbackScreen::writeEmail()
{
    m_openLink(QStringLiteral("mailto:") + addresses::kFeedbackEmail);
}

bool FeedbackScreen::eventFilter(QObject* watched, QEvent* event)
{
    // The e-mail card lines up with one column of the grid above it.
    if (watched == m_column && event->type() == QEvent::Resize)
        m_emailCard->setMaximumWidth(m_socialGrid->cellWidth(m_column->width()));
    return QWidget::eventFilter(watched, event);
}

void FeedbackScreen::retranslate()
{
    const AppLocalizations& l10n = AppLocalizations::of(this);
    m_heading->setText(l10n.feedbackTitle());
    m_emailHeading->setText(l10n.emailHeading());
    const QString captions[] = {l10n.photographyGroup(), l10n.productFeedbackGroup()};
    for (int i = 0; i < m_qrCaptions.size(); ++i)
        m_qrCaptions.at(i)->setText(captions[i]);
    for (const auto& [button, text] :
         {std::pair{m_emailCopy, l10n.copyText()}, std::pair{m_emailSend, l10n.sendEmail()}}) {
        button->setToolTip(text);
        button->setAccessibleName(text);
    }
    m_socialHeading->setText(l10n.socialMedia());
    for (AssetImage* image : m_qrImages)
        image->setFailureText(l10n.qrCodeNotFound());
}

} // namespace velto

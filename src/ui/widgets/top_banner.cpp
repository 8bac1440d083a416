#include "widgets/top_banner.h"

#include "l10n/app_localizations.h"
#include "style/app_colors.h"
#include "widgets/accessible_alert.h"
#include "widgets/svg_icon.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTextLayout>
#include <QTimer>

namespace velto {
namespace {

constexpr int kMaxWidth = 720;
constexpr int kTopMargin = 8;

struct VariantLook {
    QColor accent;
    const char* icon;
};

VariantLook lookOf(TopBannerVariant variant)
{
    switch (variant) {
    case TopBannerVariant::success:
        break;
    case TopBannerVariant::info:
        return {colors::kInfo, ":/assets/icons/ui/info.svg"};
    case TopBannerVariant::warning:
        return {colors::kWarning, ":/assets/icons/ui/warning.svg"};
    case TopBannerVariant::error:
        return {colors::kError, ":/assets/icons/ui/error.svg"};
    }
    return {colors::kSuccess, ":/assets/icons/ui/success.svg"};
}

// The card: a frosted panel over a blurred copy of the page behind it.
class BannerCard : public QWidget {
public:
    BannerCard(QWidget* window, const QString& message, TopBannerVariant variant,
               const QString& closeText)
        : QWidget(window)
    {
        setObjectName(QStringLiteral("topBanner"));
        const VariantLook look = lookOf(variant);
        auto* icon = new QLabel(this);
        icon->setObjectName(QStringLiteral("topBannerIcon"));
        icon->setPixmap(svgIcon(QString::fromLatin1(look.icon), 18, look.accent));
        icon->setProperty("accent", look.accent.name());

        auto* close = new QPushButton(closeText, this);
        close->setObjectName(QStringLiteral("topBannerClose"));
        close->setCursor(Qt::PointingHandCursor);

        m_text = new QLabel(this);
        m_text->setObjectName(QStringLiteral("topBannerMessage"));
        QFont font = m_text->font();
        font.setPixelSize(14);
        const int textWidth = kMaxWidth - 18 - close->sizeHint().width() - 16 * 2 - 12 * 2;
        m_text->setText(elideToLines(message, font, textWidth, 2));
        m_text->setToolTip(message);

        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(16, 10, 12, 10);
        layout->setSpacing(12);
        layout->addWidget(icon);
        layout->addWidget(m_text, 1);
        layout->addWidget(close);
        connect(close, &QPushButton::clicked, this, [this] {
            if (TopBannerHost* host = TopBannerHost::of(this))
                host->closeCurrent();
        });

        auto* shadow = new QGraphicsDropShadowEffect(this);
        shadow->setBlurRadius(24);
        shadow->setOffset(0, 6);
        shadow->setColor(colors::kShadow);
        setGraphicsEffect(shadow);
    }

    // Takes a blurred copy of what lies behind the card; call before showing it.
    void captureBackdrop()
    {
        QWidget* page = parentWidget();
        const QPixmap behind = page->grab(geometry());
        if (behind.isNull())
            return;
        // A cheap blur of about 18 pixels: shrink a lot, then grow back smoothly.
        const QSize small = (behind.size() / 12).expandedTo(QSize(1, 1));
        m_backdrop = behind.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .scaled(behind.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
        painter.setClipPath(shape);
        if (!m_backdrop.isNull())
            painter.drawPixmap(rect(), m_backdrop);
        painter.fillPath(shape, colors::kFrosted);
        painter.setClipping(false);
        painter.setPen(QPen(colors::kCardOutline, 1));
        painter.drawPath(shape);
    }

private:
    QLabel* m_text;
    QPixmap m_backdrop;
};

} // namespace

TopBannerHost::TopBannerHost(QWidget* window) : QObject(window), m_window(window)
{
    setObjectName(QStringLiteral("topBannerHost"));
    window->installEventFilter(this);
}

TopBannerHost* TopBannerHost::of(const QWidget* context)
{
    for (const QWidget* widget = context; widget; widget = widget->parentWidget()) {
        if (auto* host = widget->findChild<TopBannerHost*>(QString(), Qt::FindDirectChildrenOnly))
            return host;
    }
    return nullptr;
}

void TopBannerHost::show(const QString& message, TopBannerVariant variant,
                         std::chrono::milliseconds duration)
{
    closeCurrent();
    auto* card =
        new BannerCard(m_window, message, variant, AppLocalizations::of(m_window).bannerClose());
    m_current = card;
    card->adjustSize();
    card->resize(std::min(card->sizeHint().width(), kMaxWidth), card->sizeHint().height());
    place();
    card->captureBackdrop();
    card->show();
    card->raise();
    raiseAccessibleAlert(card, message);
    if (duration.count() > 0) {
        const QPointer<QWidget> shown = card;
        QTimer::singleShot(duration, this, [this, shown] {
            ++m_expiredTimers;
            // Only this banner: a newer one has replaced (and deleted) it otherwise.
            if (shown && shown == m_current)
                closeCurrent();
        });
    }
}

void TopBannerHost::closeCurrent()
{
    if (m_current) {
        m_current->hide();
        m_current->deleteLater();
    }
    m_current.clear();
}

void TopBannerHost::place()
{
    if (!m_current)
        return;
    m_current->move((m_window->width() - m_current->width()) / 2, kTopMargin);
}

bool TopBannerHost::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Resize)
        place();
    return QObject::eventFilter(watched, event);
}

void showTopBanner(const QWidget* context, const QString& message, TopBannerVariant variant,
                   std::chrono::milliseconds duration)
{
    if (TopBannerHost* host = TopBannerHost::of(context))
        host->show(message, variant, duration);
}

QString elideToLines(const QString& text, const QFont& font, int width, int lines)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QStringList kept;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (kept.size() == lines - 1) {
            kept << QFontMetrics(font).elidedText(text.mid(line.textStart()), Qt::ElideRight,
                                                  width);
            break;
        }
        kept << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return kept.join(u'\n');
}

} // namespace velto

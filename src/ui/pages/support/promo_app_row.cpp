#include "pages/support/promo_app_row.h"

#include "content/promo_data.h"
#include "dialogs/qr_dialog.h"
#include "l10n/localization_scope.h"
#include "style/app_colors.h"
#include "widgets/asset_image.h"
#include "widgets/eliding_label.h"
#include "widgets/hover_tool_tip.h"
#include "widgets/svg_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto {
namespace {

constexpr int kIconTile = 36;

} // namespace

QPixmap promoAppIcon(const PromoApp& app, int size)
{
    const QPixmap image(app.iconAsset.value_or(QString()));
    if (image.isNull())
        return svgIcon(QStringLiteral(":/assets/icons/ui/apps.svg"), 20, colors::kMuted);
    return roundedImage(image, QSize(size, size), 8);
}

void activatePromoApp(QWidget* window, const PromoApp& app,
                      const std::function<void(const QString&)>& openLink)
{
    if (app.showQr) {
        showQrDialog(window, app);
        return;
    }
    if (app.url && openLink)
        openLink(*app.url);
}

PromoAppRow::PromoAppRow(const PromoApp& app, Text text, std::function<void()> onActivate,
                         QWidget* parent)
    : QFrame(parent), m_app(app), m_onActivate(std::move(onActivate))
{
    setProperty("surface", QStringLiteral("promoRow"));
    auto* icon = new QLabel(this);
    icon->setFixedSize(kIconTile, kIconTile);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(promoAppIcon(app, kIconTile));

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_description = new QLabel(this);
    m_description->setObjectName(QStringLiteral("promoAppDescription"));
    m_description->setProperty("textRole", QStringLiteral("note"));
    m_description->setWordWrap(true);
    if (text == Text::compact) {
        m_compactName = new ElidingLabel(this);
        m_compactName->setObjectName(QStringLiteral("promoAppName"));
        new HoverToolTip(m_compactName, [this] { return m_compactName->text(); });
        new HoverToolTip(m_description, [this] { return m_description->text(); });
        texts->addWidget(m_compactName);
    } else {
        m_name = new QLabel(this);
        m_name->setObjectName(QStringLiteral("promoAppName"));
        m_name->setProperty("textRole", QStringLiteral("sectionHeading"));
        m_name->setWordWrap(true);
        texts->addWidget(m_name);
    }
    texts->addWidget(m_description);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(12);
    layout->addWidget(icon, 0, Qt::AlignVCenter);
    layout->addLayout(texts, 1);
    if (isClickable()) {
        auto* action = new QToolButton(this);
        m_action = action;
        action->setObjectName(QStringLiteral("promoAppAction"));
        action->setProperty("controlStyle", QStringLiteral("glyph"));
        const QString glyph =
            app.showQr ? QStringLiteral("qr-code") : QStringLiteral("open-in-new");
        action->setIcon(QIcon(
            svgIcon(QStringLiteral(":/assets/icons/ui/%1.svg").arg(glyph), 20, colors::kAccent)));
        action->setIconSize(QSize(20, 20));
        action->setCursor(Qt::PointingHandCursor);
        connect(action, &QToolButton::clicked, this, [this] { m_onActivate(); });
        layout->addWidget(action, 0, Qt::AlignVCenter);
        setCursor(Qt::PointingHandCursor);
    }

    retranslate();
    connect(&LocalizationScope::of(this), &LocalizationScope::changed, this,
            &PromoAppRow::retranslate);
}

bool PromoAppRow::isClickable() const
{
    return m_app.showQr || m_app.url;
}

QString PromoAppRow::nameText() const
{
    return m_compactName ? m_compactName->text() : m_name->text();
}

QString PromoAppRow::descriptionText() const
{
    return m_description->text();
}

void PromoAppRow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        isClickable())
        m_onActivate();
    QFrame::mouseReleaseEvent(event);
}

void PromoAppRow::retranslate()
{
    const AppLocalizations& l10n = AppLocalizations::of(this);
    const QString name = m_app.nameBuilder(l10n);
    if (m_compactName)
        m_compactName->setText(name);
    else
        m_name->setText(name);
    setAccessibleName(name);
    if (m_action)
        m_action->setAccessibleName(name);
    m_description->setText(m_app.descriptionBuilder ? m_app.descriptionBuilder(l10n) : QString());
}

} // namespace velto

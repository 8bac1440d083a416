#include "widgets/dialog_card.h"

#include "l10n/app_localizations.h"
#include "style/app_colors.h"
#include "widgets/dimmed_overlay.h"
#include "widgets/svg_icon.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto {

DialogCard::DialogCard(const QString& icon, int width, QWidget* parent) : QFrame(parent)
{
    setProperty("surface", QStringLiteral("dialogCard"));
    DimmedOverlay::markAsDialog(this);
    setFixedWidth(width);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("dialogCardTitle"));
    m_title->setProperty("textRole", QStringLiteral("dialogHeading"));
    m_title->setWordWrap(true);
    m_header = new QHBoxLayout;
    m_header->setSpacing(10);
    if (!icon.isEmpty()) {
        auto* iconLabel = new QLabel(this);
        iconLabel->setPixmap(
            svgIcon(QStringLiteral(":/assets/icons/ui/%1.svg").arg(icon), 22, colors::kAccent));
        m_header->addWidget(iconLabel, 0, Qt::AlignVCenter);
    }
    m_header->addWidget(m_title, 1);

    m_content = new QVBoxLayout;
    m_content->setSpacing(14);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(16);
    layout->addLayout(m_header);
    layout->addLayout(m_content);
}

void DialogCard::setTitle(const QString& title)
{
    m_title->setText(title);
    setAccessibleName(title);
}

void DialogCard::addCloseButton(const QString& name)
{
    auto* close = new QToolButton(this);
    close->setObjectName(name);
    close->setProperty("controlStyle", QStringLiteral("dialogClose"));
    close->setIcon(
        QIcon(svgIcon(QStringLiteral(":/assets/icons/ui/close.svg"), 16, colors::kSecondaryText)));
    close->setFixedSize(32, 32);
    close->setCursor(Qt::PointingHandCursor);
    close->setAccessibleName(AppLocalizations::of(this).bannerClose());
    connect(close, &QToolButton::clicked, this, &DialogCard::close);
    m_header->addWidget(close, 0, Qt::AlignTop);
}

void DialogCard::openOver(QWidget* window)
{
    fitContent();
    auto* overlay = new DimmedOverlay(window, this);
    connect(overlay, &DimmedOverlay::dismissed, this, &DialogCard::dismissed);
}

void DialogCard::close()
{
    if (auto* overlay = qobject_cast<DimmedOverlay*>(parentWidget()))
        overlay->close();
    else
        deleteLater();
}

bool DialogCard::event(QEvent* event)
{
    // Wrapped labels need the width to know their height, which a plain size hint ignores.
    if (event->type() == QEvent::LayoutRequest)
        fitContent();
    return QFrame::event(event);
}

void DialogCard::fitContent()
{
    // Fonts come from the style sheet, which applies on polishing.
    ensurePolished();
    layout()->activate();
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                     : layout()->totalSizeHint().height();
    setFixedHeight(height);
}

} // namespace velto

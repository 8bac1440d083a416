#include "widgets/modern_sidebar.h"

#include "style/app_colors.h"
#include "widgets/svg_icon.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include <algorithm>

namespace velto {

// A full-width entry: icon and label, filled with the accent colour when selected, lightly
// highlighted under the pointer otherwise. A label that does not fit ends in an ellipsis
// and shows whole in a tooltip.
class NavigationButton : public QAbstractButton {
public:
    explicit NavigationButton(QWidget* parent) : QAbstractButton(parent)
    {
        setCursor(Qt::PointingHandCursor);
        setFixedHeight(40);
        setAttribute(Qt::WA_Hover);
    }

    void setItem(const NavigationItem& item)
    {
        m_item = item;
        setText(item.label);
        setAccessibleName(item.label);
        // A screen reader hears which page is the current one.
        setCheckable(true);
        setChecked(item.isSelected);
        updateToolTip();
        update();
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QAbstractButton::resizeEvent(event);
        updateToolTip();
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(8, 2, -8, -2);
        QColor fill = Qt::transparent;
        if (m_item.isSelected)
            fill = colors::kAccent;
        else if (isDown())
            fill = colors::kPressed;
        else if (underMouse())
            fill = colors::kHover;
        QPainterPath shape;
        shape.addRoundedRect(box, 8, 8);
        painter.fillPath(shape, fill);

        const QColor ink = m_item.isSelected ? colors::kOnAccent : colors::kText;
        const QPixmap icon =
            svgIcon(QStringLiteral(":/assets/icons/ui/%1.svg").arg(m_item.icon), 18, ink);
        painter.drawPixmap(QPointF(box.left() + 12, box.center().y() - 9), icon);
        painter.setPen(ink);
        QFont font = this->font();
        font.setPixelSize(14);
        font.setWeight(m_item.isSelected ? QFont::DemiBold : QFont::Normal);
        painter.setFont(font);
        painter.drawText(labelRect(), Qt::AlignVCenter | Qt::AlignLeft, elidedLabel());
    }

private:
    QRectF labelRect() const
    {
        const QRectF box = QRectF(rect()).adjusted(8, 2, -8, -2);
        return box.adjusted(12 + 18 + 10, 0, -8, 0);
    }

    QString elidedLabel() const
    {
        QFont font = this->font();
        font.setPixelSize(14);
        font.setWeight(m_item.isSelected ? QFont::DemiBold : QFont::Normal);
        return QFontMetrics(font).elidedText(m_item.label, Qt::ElideRight,
                                             int(labelRect().width()));
    }

    void updateToolTip()
    {
        if (!m_item.toolTip.isEmpty())
            setToolTip(m_item.toolTip);
        else
            setToolTip(elidedLabel() != m_item.label ? m_item.label : QString());
    }

    NavigationItem m_item;
};

ModernSidebar::ModernSidebar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("sidebar"));
    setFixedWidth(kWidth);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colors::kSurface);
    setPalette(palette);

    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("sidebarLogo"));
    QPixmap rendered(QSize(32, 32) * 2);
    rendered.fill(Qt::transparent);
    {
        QPainter painter(&rendered);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(0, 0, 64, 64), 16, 16);
        painter.setClipPath(clip);
        QSvgRenderer(QStringLiteral(":/assets/icons/proposals/aperture-info.brand.svg"))
            .render(&painter);
    }
    rendered.setDevicePixelRatio(2);
    logo->setPixmap(rendered);
    auto* name = new QLabel(QStringLiteral("Velto Studio"), this);
    name->setObjectName(QStringLiteral("sidebarAppName"));

    auto* header = new QHBoxLayout;
    header->setContentsMargins(20, 24, 12, 24);
    header->setSpacing(10);
    header->addWidget(logo);
    header->addWidget(name, 1);

    m_entries = new QVBoxLayout;
    m_entries->setContentsMargins(0, 0, 0, 0);
    m_entries->setSpacing(4);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 16);
    layout->setSpacing(0);
    layout->addLayout(header);
    layout->addLayout(m_entries);
    layout->addStretch();
}

void ModernSidebar::setItems(const QList<NavigationItem>& items)
{
    while (m_buttons.size() < items.size()) {
        auto* button = new NavigationButton(this);
        const int index = int(m_buttons.size());
        button->setObjectName(QStringLiteral("sidebarItem%1").arg(index));
        connect(button, &QAbstractButton::clicked, this, [this, index] { emit itemTapped(index); });
        m_entries->addWidget(button);
        m_buttons << button;
    }
    for (int i = 0; i < items.size(); ++i)
        m_buttons.at(i)->setItem(items.at(i));
    // As wide as the longest label needs (in its bold, selected form), within bounds that
    // leave the pages their room in the smallest window; a label cut even then says
    // itself in its tooltip.
    QFont bold = font();
    bold.setPixelSize(14);
    bold.setWeight(QFont::DemiBold);
    int longest = 0;
    for (const NavigationItem& item : items)
        longest = std::max(longest, QFontMetrics(bold).horizontalAdvance(item.label));
    setFixedWidth(std::clamp(longest + kLabelInsets + 4, kWidth, kMaximumWidth));
}

} // namespace velto

#include "dialogs/camera_cell_delegate.h"

#include "style/app_colors.h"
#include "widgets/svg_icon.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace velto {
namespace {

constexpr int kHeart = 16;
constexpr int kInset = 5;

QVariantAnimation* fade(QObject* parent, qreal& value, const std::function<void()>& repaint)
{
    auto* animation = new QVariantAnimation(parent);
    animation->setDuration(200);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    QObject::connect(animation, &QVariantAnimation::valueChanged, parent,
                     [&value, repaint](const QVariant& now) {
                         value = now.toReal();
                         repaint();
                     });
    return animation;
}

} // namespace

CameraCellDelegate::CameraCellDelegate(QAbstractItemView* view)
    : QStyledItemDelegate(view), m_view(view)
{
    view->setMouseTracking(true);
    view->viewport()->installEventFilter(this);
    m_fadeIn = fade(this, m_hoverOpacity, [this] { repaint(m_hovered); });
    m_fadeOut = fade(this, m_leaveOpacity, [this] { repaint(m_leaving); });
    m_fadeOut->setStartValue(1.0);
    m_fadeOut->setEndValue(0.0);

    m_pulse = new QVariantAnimation(this);
    m_pulse->setDuration(300);
    m_pulse->setStartValue(1.0);
    m_pulse->setKeyValueAt(0.5, 1.2);
    m_pulse->setEndValue(1.0);
    m_pulse->setEasingCurve(QEasingCurve::OutElastic);
    connect(m_pulse, &QVariantAnimation::valueChanged, this, [this](const QVariant& now) {
        m_scale = now.toReal();
        repaint(m_pulsing);
    });
    connect(m_pulse, &QVariantAnimation::finished, this, [this] {
        m_scale = 1;
        if (m_pulsing.isValid())
            emit heartClicked(m_pulsing);
    });
}

QRect CameraCellDelegate::heartRect(const QRect& cell)
{
    const QRect box = cell.adjusted(kInset, kInset, -kInset, -kInset);
    return QRect(box.right() - kHeart - 5, box.top() + 5, kHeart, kHeart);
}

void CameraCellDelegate::repaint(const QModelIndex& index) const
{
    if (index.isValid())
        m_view->viewport()->update(m_view->visualRect(index));
}

qreal CameraCellDelegate::heartOpacity(const QModelIndex& index, bool favorite) const
{
    if (favorite)
        return 1;
    if (index == m_hovered)
        return m_hoverOpacity;
    if (index == m_leaving)
        return m_leaveOpacity;
    return 0;
}

void CameraCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    const bool selected = index.data(selectedRole).toBool();
    const bool favorite = index.data(favoriteRole).toBool();
    const QRect box = option.rect.adjusted(kInset, kInset, -kInset, -kInset);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    if (selected) {
        painter->fillPath(shape, colors::kAccent);
    } else {
        painter->fillPath(shape, index == m_hovered ? colors::kHover : colors::kSurface);
        painter->setPen(colors::kBorder);
        painter->drawPath(shape);
    }
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(selected ? colors::kAccentPressed : colors::kAccent, 2));
        painter->drawPath(shape);
    }

    QFont font = option.font;
    font.setPixelSize(12);
    font.setWeight(selected ? QFont::DemiBold : QFont::Normal);
    painter->setFont(font);
    painter->setPen(selected ? colors::kOnAccent : colors::kText);
    const QRect text = box.adjusted(8, 0, -kHeart - 8, 0);
    painter->drawText(
        text, Qt::AlignCenter,
        QFontMetrics(font).elidedText(index.data().toString(), Qt::ElideRight, text.width()));

    const qreal opacity = heartOpacity(index, favorite);
    if (opacity > 0) {
        const QColor color = favorite ? colors::kFavorite
                             : index == m_hovered || selected
                                 ? (selected ? colors::kOnAccent : colors::kAccent)
                                 : colors::kMuted;
        const QString icon = favorite ? QStringLiteral(":/assets/icons/ui/heart-filled.svg")
                                      : QStringLiteral(":/assets/icons/ui/heart.svg");
        const qreal scale = index == m_pulsing ? m_scale : 1;
        const QRectF heart = heartRect(option.rect);
        const QSizeF size = heart.size() * scale;
        painter->setOpacity(opacity);
        painter->drawPixmap(QRectF(heart.center() - QPointF(size.width(), size.height()) / 2, size),
                            svgIcon(icon, kHeart, color), QRectF());
    }
    painter->restore();
}

QSize CameraCellDelegate::sizeHint(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    // A cell fills its place in the grid, so that all of it (the heart too) is the cell.
    if (const auto* list = qobject_cast<const QListView*>(m_view);
        list && list->gridSize().isValid())
        return list->gridSize();
    return QStyledItemDelegate::sizeHint(option, index);
}

bool CameraCellDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                     const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() == QEvent::MouseMove)
        hover(index);
    // A press on the heart is the heart's alone: the cell is not chosen by it.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (heartRect(option.rect).contains(press->position().toPoint()))
            return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* click = static_cast<QMouseEvent*>(event);
        if (click->button() == Qt::LeftButton &&
            heartRect(option.rect).contains(click->position().toPoint())) {
            m_pulsing = index;
            m_pulse->stop();
            m_pulse->start();
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

bool CameraCellDelegate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view->viewport() && event->type() == QEvent::Leave)
        hover(QModelIndex());
    return QStyledItemDelegate::eventFilter(watched, event);
}

void CameraCellDelegate::hover(const QModelIndex& index)
{
    if (index == m_hovered)
        return;
    if (m_hovered.isValid()) {
        m_leaving = m_hovered;
        m_fadeOut->stop();
        m_fadeOut->start();
    }
    m_hovered = index;
    m_hoverOpacity = 0;
    m_fadeIn->stop();
    if (index.isValid())
        m_fadeIn->start();
}

} // namespace velto

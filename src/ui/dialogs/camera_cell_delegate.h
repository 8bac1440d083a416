#pragma once

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

class QAbstractItemView;
class QVariantAnimation;

namespace velto {

// Draws a camera cell of the camera dialog's grids: the name centred in a rounded box,
// filled with the accent when selected, and a heart in the top right corner: filled red
// for a favourite; otherwise outlined, green while the pointer is over the cell and grey
// else, and seen only while the cell is a favourite or under the pointer (fading in and
// out in 200 ms). A click on the heart plays its pulse (to 1.2 times its size and back,
// 150 ms each) and then reports the click.
class CameraCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    enum Role {
        selectedRole = Qt::UserRole + 10,
        favoriteRole,
    };

    explicit CameraCellDelegate(QAbstractItemView* view);

    // Where the heart of a cell drawn in `cell` is.
    static QRect heartRect(const QRect& cell);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void heartClicked(const QModelIndex& index);

private:
    void hover(const QModelIndex& index);
    qreal heartOpacity(const QModelIndex& index, bool favorite) const;
    void repaint(const QModelIndex& index) const;

    QAbstractItemView* m_view;
    QPersistentModelIndex m_hovered;
    QPersistentModelIndex m_leaving;
    qreal m_hoverOpacity = 0;
    qreal m_leaveOpacity = 0;
    QVariantAnimation* m_fadeIn;
    QVariantAnimation* m_fadeOut;
    QPersistentModelIndex m_pulsing;
    qreal m_scale = 1;
    QVariantAnimation* m_pulse;
};

} // namespace velto

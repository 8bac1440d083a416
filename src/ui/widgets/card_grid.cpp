#include "widgets/card_grid.h"

#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace velto {

CardGrid::CardGrid(ColumnRule columnsFor, int gap, qreal aspectRatio, QWidget* parent)
    : QWidget(parent), m_columnsFor(std::move(columnsFor)), m_gap(gap), m_aspectRatio(aspectRatio)
{
    // Not Fixed: a fixed height would be the size hint's, taken at the previous width.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void CardGrid::addCard(QWidget* card)
{
    card->setParent(this);
    m_cards.append(card);
    updateGeometry();
}

int CardGrid::cellWidth(int width) const
{
    const int columns = std::max(1, m_columnsFor(width));
    return (width - (columns - 1) * m_gap) / columns;
}

int CardGrid::cellHeight(int width) const
{
    return static_cast<int>(std::lround(cellWidth(width) / m_aspectRatio));
}

int CardGrid::heightForWidth(int width) const
{
    const int columns = std::max(1, m_columnsFor(width));
    const int rows = (static_cast<int>(m_cards.size()) + columns - 1) / columns;
    return rows == 0 ? 0 : rows * cellHeight(width) + (rows - 1) * m_gap;
}

QSize CardGrid::sizeHint() const
{
    const int width = this->width() > 0 ? this->width() : 600;
    return {width, heightForWidth(width)};
}

QSize CardGrid::minimumSizeHint() const
{
    return {0, 0};
}

void CardGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int width = event->size().width();
    const int columns = std::max(1, m_columnsFor(width));
    const int cell = cellWidth(width);
    const int height = cellHeight(width);
    for (int i = 0; i < m_cards.size(); ++i) {
        const int column = i % columns;
        const int row = i / columns;
        m_cards.at(i)->setGeometry(column * (cell + m_gap), row * (height + m_gap), cell, height);
    }
}

} // namespace velto

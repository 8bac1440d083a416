#pragma once

#include <QList>
#include <QWidget>

#include <functional>

namespace velto {

// Cards in a grid of equal cells `gap` pixels apart, each cell `aspectRatio` times as wide
// as it is high. The number of columns follows the grid's width; the grid is exactly as
// tall as its rows (the page around it scrolls, not the grid).
class CardGrid : public QWidget {
    Q_OBJECT

public:
    using ColumnRule = std::function<int(int width)>;

    CardGrid(ColumnRule columnsFor, int gap, qreal aspectRatio, QWidget* parent);

    // In reading order; the grid takes the card.
    void addCard(QWidget* card);

    int columns() const { return m_columnsFor(width()); }
    // Each cell's width when the grid is `width` pixels wide.
    int cellWidth(int width) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int cellHeight(int width) const;

    ColumnRule m_columnsFor;
    int m_gap;
    qreal m_aspectRatio;
    QList<QWidget*> m_cards;
};

} // namespace velto

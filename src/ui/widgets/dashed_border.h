#pragma once

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QWidget>

#include <utility>

namespace velto {

// Paints a dashed rounded outline around its content: along each contour of the rounded
// rectangle, from where the contour starts, a dash, a gap, a dash, … with the last one cut
// at the contour's end, so dashes follow the corners.
class DashedBorder : public QWidget {
    Q_OBJECT

public:
    struct Style {
        QColor color;
        qreal lineWidth = 2;
        qreal dashLength = 8;
        qreal gapLength = 6;
        qreal cornerRadius = 16;
    };

    explicit DashedBorder(const Style& style, QWidget* parent = nullptr);

    // The stretches [from, to) of a contour of `length` that are dashes.
    static QList<std::pair<qreal, qreal>> dashIntervals(qreal length, qreal dash, qreal gap);
    // The dash pieces of every contour of `path`, each a path along the outline.
    static QList<QPainterPath> dashedPieces(const QPainterPath& path, qreal dash, qreal gap);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Style m_style;
};

} // namespace velto

#include "widgets/dashed_border.h"

#include <QPainter>

#include <cmath>

namespace velto {
namespace {

// Each subpath of `path` as a path of its own.
QList<QPainterPath> contoursOf(const QPainterPath& path)
{
    QList<QPainterPath> contours;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isMoveTo()) {
            contours.append(QPainterPath(QPointF(element.x, element.y)));
        } else if (element.isLineTo()) {
            contours.last().lineTo(element.x, element.y);
        } else if (element.isCurveTo()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            contours.last().cubicTo(element.x, element.y, c2.x, c2.y, end.x, end.y);
            i += 2;
        }
    }
    return contours;
}

// The outline between two distances along `contour`, as a polyline fine enough for curves.
QPainterPath pieceOf(const QPainterPath& contour, qreal from, qreal to)
{
    constexpr qreal kStep = 1.0;
    QPainterPath piece(contour.pointAtPercent(contour.percentAtLength(from)));
    for (qreal at = from + kStep; at < to; at += kStep)
        piece.lineTo(contour.pointAtPercent(contour.percentAtLength(at)));
    piece.lineTo(contour.pointAtPercent(contour.percentAtLength(to)));
    return piece;
}

} // namespace

DashedBorder::DashedBorder(const Style& style, QWidget* parent) : QWidget(parent), m_style(style) {}

QList<std::pair<qreal, qreal>> DashedBorder::dashIntervals(qreal length, qreal dash, qreal gap)
{
    QList<std::pair<qreal, qreal>> dashes;
    if (dash <= 0)
        return dashes;
    for (qreal at = 0; at < length; at += dash + gap)
        dashes.append({at, std::min(at + dash, length)});
    return dashes;
}

QList<QPainterPath> DashedBorder::dashedPieces(const QPainterPath& path, qreal dash, qreal gap)
{
    QList<QPainterPath> pieces;
    for (const QPainterPath& contour : contoursOf(path)) {
        for (const auto& [from, to] : dashIntervals(contour.length(), dash, gap))
            pieces.append(pieceOf(contour, from, to));
    }
    return pieces;
}

void DashedBorder::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(m_style.color, m_style.lineWidth);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The outline is centred on the widget's edge, as the rectangle is the widget itself.
    QPainterPath outline;
    outline.addRoundedRect(QRectF(rect()), m_style.cornerRadius, m_style.cornerRadius);
    for (const QPainterPath& piece : dashedPieces(outline, m_style.dashLength, m_style.gapLength))
        painter.drawPath(piece);
}

} // namespace velto

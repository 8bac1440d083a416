#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

namespace velto {

// A UI icon drawn at `size` logical pixels, its dark slate drawn in `color` instead and its
// other colours (white marks inside a badge) kept. A null pixmap when the asset cannot be read.
QPixmap svgIcon(const QString& resource, int size, const QColor& color,
                qreal devicePixelRatio = 2.0);

// Any SVG drawn at `size` logical pixels in the one colour `color`: every painted part
// takes it, whatever the drawing's own colours, keeping shape and transparency. A null
// pixmap when the asset cannot be read.
QPixmap tintedSvg(const QString& resource, int size, const QColor& color,
                  qreal devicePixelRatio = 2.0);

} // namespace velto

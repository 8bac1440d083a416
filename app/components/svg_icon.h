#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

namespace velto {

// An SVG asset drawn at `size` logical pixels, its dark slate drawn in `color` instead
// (the UI icons are drawn in that one colour). A null pixmap when the asset cannot be read.
QPixmap svgIcon(const QString& resource, int size, const QColor& color,
                qreal devicePixelRatio = 2.0);

} // namespace velto

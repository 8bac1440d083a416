/*
 * Loads an SVG resource, swaps one colour literal for the requested colour, and renders it into a
 * transparent pixmap; an unreadable file or an invalid SVG yields an empty pixmap.
 */
#include "components/svg_icon.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace velto {

QPixmap svgIcon(const QString& resource, int size, const QColor& color, qreal devicePixelRatio)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray svg = file.readAll();
    svg.replace("#0F172A", color.name(QColor::HexRgb).toLatin1());
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    // Size 24 at ratio 2.0 gives a 48×48 buffer, which lays out as 24×24 once the ratio is set on
    // it below.
    QPixmap pixmap(QSize(size, size) * devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

} // namespace velto

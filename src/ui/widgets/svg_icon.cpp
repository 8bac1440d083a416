#include "widgets/svg_icon.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace velto {
namespace {

QPixmap render(const QByteArray& svg, int size, qreal devicePixelRatio)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    QPixmap pixmap(QSize(size, size) * devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QByteArray readAsset(const QString& resource)
{
    QFile file(resource);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

QPixmap svgIcon(const QString& resource, int size, const QColor& color, qreal devicePixelRatio)
{
    QByteArray svg = readAsset(resource);
    if (svg.isEmpty())
        return {};
    svg.replace("#0F172A", color.name(QColor::HexRgb).toLatin1());
    return render(svg, size, devicePixelRatio);
}

QPixmap tintedSvg(const QString& resource, int size, const QColor& color, qreal devicePixelRatio)
{
    const QByteArray svg = readAsset(resource);
    if (svg.isEmpty())
        return {};
    QPixmap pixmap = render(svg, size, devicePixelRatio);
    if (pixmap.isNull())
        return pixmap;
    // Keeps each pixel's coverage and replaces its colour.
    QPainter painter(&pixmap);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRect(QPoint(), pixmap.size()), color);
    painter.end();
    return pixmap;
}

} // namespace velto

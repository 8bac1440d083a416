#include "widgets/spinner.h"

#include <QDateTime>
#include <QPainter>
#include <QTimer>

namespace velto {
namespace {

constexpr int kFrameMilliseconds = 50;

} // namespace

qreal spinnerPhase()
{
    return qreal(QDateTime::currentMSecsSinceEpoch() % 1000) / 1000;
}

void paintSpinner(QPainter& painter, const QRectF& box, const QColor& color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal width = std::max<qreal>(1.5, box.width() / 8);
    QColor track = color;
    track.setAlphaF(0.2);
    const QRectF ring = box.adjusted(width / 2, width / 2, -width / 2, -width / 2);
    painter.setPen(QPen(track, width));
    painter.drawEllipse(ring);
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    const int start = int(-spinnerPhase() * 360 * 16);
    painter.drawArc(ring, start, 100 * 16);
    painter.restore();
}

Spinner::Spinner(int size, QColor color, QWidget* parent)
    : QWidget(parent), m_color(std::move(color)), m_timer(new QTimer(this))
{
    setFixedSize(size, size);
    setAttribute(Qt::WA_TranslucentBackground);
    m_timer->setInterval(kFrameMilliseconds);
    connect(m_timer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void Spinner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintSpinner(painter, rect(), m_color);
}

void Spinner::showEvent(QShowEvent* event)
{
    m_timer->start();
    QWidget::showEvent(event);
}

void Spinner::hideEvent(QHideEvent* event)
{
    m_timer->stop();
    QWidget::hideEvent(event);
}

} // namespace velto

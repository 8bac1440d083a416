#include "widgets/button_spinner.h"

#include "widgets/spinner.h"

#include <QAbstractButton>
#include <QIcon>
#include <QPainter>
#include <QTimer>

namespace velto {
namespace {

constexpr int kIconSize = 16;
constexpr int kPixelRatio = 2;

} // namespace

ButtonSpinner::ButtonSpinner(QAbstractButton* button, QColor color)
    : QObject(button), m_button(button), m_color(std::move(color)), m_timer(new QTimer(this))
{
    m_timer->setInterval(50);
    connect(m_timer, &QTimer::timeout, this, &ButtonSpinner::turn);
}

void ButtonSpinner::start()
{
    if (m_timer->isActive())
        return;
    m_timer->start();
    turn();
}

void ButtonSpinner::stop(const QIcon& idleIcon)
{
    m_timer->stop();
    m_button->setIcon(idleIcon);
}

bool ButtonSpinner::isActive() const
{
    return m_timer->isActive();
}

void ButtonSpinner::turn()
{
    QPixmap frame(QSize(kIconSize, kIconSize) * kPixelRatio);
    frame.fill(Qt::transparent);
    QPainter painter(&frame);
    paintSpinner(painter, QRectF(QPointF(0, 0), QSizeF(frame.size())), m_color);
    painter.end();
    frame.setDevicePixelRatio(kPixelRatio);
    m_button->setIcon(QIcon(frame));
}

void reserveWidthForLabels(QAbstractButton* button, const QStringList& labels)
{
    // Sizes depend on the style sheet's font, which applies on polishing.
    button->ensurePolished();
    const QString shown = button->text();
    int width = 0;
    button->setMinimumWidth(0);
    for (const QString& label : labels) {
        button->setText(label);
        width = std::max(width, button->sizeHint().width());
    }
    button->setText(shown);
    button->setMinimumWidth(width);
}

} // namespace velto

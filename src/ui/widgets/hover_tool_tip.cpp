#include "widgets/hover_tool_tip.h"

#include <QCursor>
#include <QEvent>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

namespace velto {

HoverToolTip::HoverToolTip(QWidget* target, std::function<QString()> text,
                           std::chrono::milliseconds delay, std::chrono::milliseconds duration)
    : QObject(target), m_target(target), m_text(std::move(text)), m_duration(duration)
{
    m_delay = new QTimer(this);
    m_delay->setSingleShot(true);
    m_delay->setInterval(delay);
    connect(m_delay, &QTimer::timeout, this, &HoverToolTip::showNow);
    target->setMouseTracking(true);
    target->installEventFilter(this);
}

bool HoverToolTip::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
        // Resting means no movement for the whole delay.
        if (!QToolTip::isVisible())
            m_delay->start();
        break;
    case QEvent::Leave:
    case QEvent::Hide:
    case QEvent::MouseButtonPress:
        m_delay->stop();
        if (QToolTip::isVisible())
            QToolTip::hideText();
        break;
    case QEvent::ToolTip:
        return true; // the target's own tooltip timing does not apply
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void HoverToolTip::showNow()
{
    const QString text = m_text();
    if (!text.isEmpty() && m_target->isVisible())
        QToolTip::showText(QCursor::pos(), text, m_target, QRect(),
                           static_cast<int>(m_duration.count()));
}

} // namespace velto

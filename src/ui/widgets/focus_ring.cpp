#include "widgets/focus_ring.h"

#include "style/app_colors.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace velto {
namespace {

constexpr int kWidth = 2;
// Outside the control, so that the ring covers none of it.
constexpr int kOffset = 2;

} // namespace

FocusRing::FocusRing(QWidget* window) : QWidget(window), m_window(window)
{
    setObjectName(QStringLiteral("focusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { follow(now); });
}

void FocusRing::follow(QWidget* focused)
{
    for (const QPointer<QWidget>& widget : std::as_const(m_watched)) {
        if (widget)
            widget->removeEventFilter(this);
    }
    m_watched.clear();
    m_target = focused && focused != this && m_window->isAncestorOf(focused) ? focused : nullptr;
    for (QWidget* widget = m_target; widget && widget != m_window;
         widget = widget->parentWidget()) {
        widget->installEventFilter(this);
        m_watched << widget;
    }
    // After the focus change has run its course: a scroll area scrolls the newly focused
    // control into view only after it has the focus.
    placeSoon();
}

void FocusRing::placeSoon()
{
    if (std::exchange(m_placing, true))
        return;
    QTimer::singleShot(0, this, [this] {
        m_placing = false;
        place();
    });
}

void FocusRing::place()
{
    if (!m_target || !m_keyboardInUse || !m_target->isVisible()) {
        hide();
        return;
    }
    // Only the part of the control that can be seen: one scrolled half out of its page
    // gets no ring over the sidebar.
    const QRect seen = m_target->visibleRegion().boundingRect();
    if (seen.isEmpty()) {
        hide();
        return;
    }
    const int margin = kOffset + kWidth;
    setGeometry(QRect(m_target->mapTo(m_window, seen.topLeft()), seen.size())
                    .adjusted(-margin, -margin, margin, margin));
    show();
    raise();
    update();
}

void FocusRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colors::kFocusRing, kWidth));
    const qreal half = kWidth / 2.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), 8, 8);
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (!m_keyboardInUse) {
            m_keyboardInUse = true;
            placeSoon();
        }
        break;
    case QEvent::MouseButtonPress:
        if (m_keyboardInUse) {
            m_keyboardInUse = false;
            hide();
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        if (watched != this && m_watched.contains(qobject_cast<QWidget*>(watched)))
            placeSoon();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace velto

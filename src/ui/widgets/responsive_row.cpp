#include "widgets/responsive_row.h"

#include <QBoxLayout>
#include <QResizeEvent>

namespace velto {

ResponsiveRow::ResponsiveRow(int sideBySideFrom, int spacing, QWidget* parent)
    : QWidget(parent), m_sideBySideFrom(sideBySideFrom)
{
    m_layout = new QBoxLayout(QBoxLayout::TopToBottom, this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(spacing);
}

void ResponsiveRow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrange();
}

bool ResponsiveRow::event(QEvent* event)
{
    // A text that grew (another language, a longer label) may no longer fit in one row.
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::LayoutRequest && m_sideBySideFrom == kWhenTheyFit)
        arrange();
    return handled;
}

int ResponsiveRow::sideBySideFrom() const
{
    if (m_sideBySideFrom != kWhenTheyFit)
        return m_sideBySideFrom;
    int width = 0;
    int shown = 0;
    for (int i = 0; i < m_layout->count(); ++i) {
        const QWidget* widget = m_layout->itemAt(i)->widget();
        if (widget && !widget->isHidden()) {
            width += widget->sizeHint().width();
            ++shown;
        }
    }
    return width + std::max(0, shown - 1) * m_layout->spacing();
}

void ResponsiveRow::arrange()
{
    const bool sideBySide = width() >= sideBySideFrom();
    if (sideBySide == m_sideBySide)
        return;
    m_sideBySide = sideBySide;
    m_layout->setDirection(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    emit arrangementChanged(sideBySide);
    // The new arrangement applies now, not after the next resize.
    m_layout->activate();
}

} // namespace velto

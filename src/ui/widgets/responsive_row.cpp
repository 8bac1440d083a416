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
    const bool sideBySide = event->size().width() >= m_sideBySideFrom;
    if (sideBySide == m_sideBySide)
        return;
    m_sideBySide = sideBySide;
    m_layout->setDirection(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    emit arrangementChanged(sideBySide);
    // The new arrangement applies now, not after the next resize.
    m_layout->activate();
}

} // namespace velto

#include "widgets/scrolling_page.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>

namespace velto {

QFrame* sectionCard(QWidget* parent)
{
    auto* card = new QFrame(parent);
    card->setProperty("surface", QStringLiteral("section"));
    return card;
}

ScrollingPage::ScrollingPage(int maxWidth, Qt::ScrollBarPolicy verticalScrollBar, QWidget* parent)
    : QScrollArea(parent)
{
    setProperty("surface", QStringLiteral("page"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(verticalScrollBar);

    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("page"));
    m_columnWidget = new QWidget(body);
    if (maxWidth > 0)
        m_columnWidget->setMaximumWidth(maxWidth);
    m_column = new QVBoxLayout(m_columnWidget);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(20);
    auto* centring = new QHBoxLayout(body);
    centring->setContentsMargins(40, 40, 40, 40);
    // The column takes the width first, up to its maximum; the two stretches share the rest.
    centring->addStretch(0);
    centring->addWidget(m_columnWidget, 1);
    centring->addStretch(0);
    setWidget(body);
}

ScrollingPage* ScrollingPage::fill(QWidget* page, int maxWidth,
                                   Qt::ScrollBarPolicy verticalScrollBar)
{
    auto* scrolling = new ScrollingPage(maxWidth, verticalScrollBar, page);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrolling);
    return scrolling;
}

void ScrollingPage::showEvent(QShowEvent* event)
{
    verticalScrollBar()->setValue(0);
    QScrollArea::showEvent(event);
}

} // namespace velto

#include "widgets/dimmed_overlay.h"

#include "style/app_colors.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace velto {

DimmedOverlay::DimmedOverlay(QWidget* window, QWidget* content)
    : QWidget(window), m_window(window), m_content(content),
      m_focusBefore(QApplication::focusWidget())
{
    setObjectName(QStringLiteral("dimmedOverlay"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    content->setParent(this);
    window->installEventFilter(this);
    content->installEventFilter(this);
    fitWindow();
    show();
    raise();
    content->setFocus();
}

void DimmedOverlay::fitWindow()
{
    setGeometry(m_window->rect());
    m_content->move((width() - m_content->width()) / 2, (height() - m_content->height()) / 2);
}

void DimmedOverlay::dismiss()
{
    emit dismissed();
    close();
    if (m_focusBefore)
        m_focusBefore->setFocus();
}

void DimmedOverlay::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), colors::kScrim);
}

void DimmedOverlay::mousePressEvent(QMouseEvent* event)
{
    if (!m_content->geometry().contains(event->position().toPoint()))
        dismiss();
}

void DimmedOverlay::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        dismiss();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool DimmedOverlay::focusNextPrevChild(bool next)
{
    // Tab goes round the content's controls only, never to the page behind.
    QList<QWidget*> chain;
    for (QWidget* widget = m_content->nextInFocusChain(); widget != m_content;
         widget = widget->nextInFocusChain()) {
        if (m_content->isAncestorOf(widget) && widget->isVisibleTo(m_content) &&
            widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus))
            chain << widget;
    }
    if (chain.isEmpty())
        return true;
    const qsizetype at = chain.indexOf(QApplication::focusWidget());
    const qsizetype target = at < 0 ? 0 : (at + (next ? 1 : chain.size() - 1)) % chain.size();
    chain.at(target)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool DimmedOverlay::eventFilter(QObject* watched, QEvent* event)
{
    // The window's size, or the content's own as it grows or shrinks, moves the content.
    if ((watched == m_window || watched == m_content) && event->type() == QEvent::Resize)
        fitWindow();
    return QWidget::eventFilter(watched, event);
}

} // namespace velto

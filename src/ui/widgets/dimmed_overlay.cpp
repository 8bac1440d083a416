#include "widgets/dimmed_overlay.h"

#include "style/app_colors.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace velto {
namespace {

const char* const kDialogProperty = "veltoDialog";
constexpr int kMargin = 24;

QAccessibleInterface* dialogInterface(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && widget->property(kDialogProperty).toBool())
        return new QAccessibleWidget(widget, QAccessible::Dialog);
    return nullptr;
}

} // namespace

void DimmedOverlay::markAsDialog(QWidget* dialog)
{
    static const bool installed = [] {
        QAccessible::installFactory(dialogInterface);
        return true;
    }();
    Q_UNUSED(installed);
    dialog->setProperty(kDialogProperty, true);
}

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
    const QList<QWidget*> controls = focusChain();
    (controls.isEmpty() ? content : controls.first())->setFocus(Qt::OtherFocusReason);
    QAccessibleEvent opened(content, QAccessible::DialogStart);
    QAccessible::updateAccessibility(&opened);
}

void DimmedOverlay::fitWindow()
{
    setGeometry(m_window->rect());
    // Content that may be shorter than it asks to be keeps a margin in a low window.
    if (m_content->minimumHeight() != m_content->maximumHeight()) {
        const int room = height() - 2 * kMargin;
        m_content->resize(
            m_content->width(),
            std::max(m_content->minimumHeight(), std::min(m_content->sizeHint().height(), room)));
    }
    m_content->move((width() - m_content->width()) / 2, (height() - m_content->height()) / 2);
}

void DimmedOverlay::dismiss()
{
    emit dismissed();
    close();
}

void DimmedOverlay::closeEvent(QCloseEvent* event)
{
    // However it closes, the keyboard goes back where it was.
    if (m_focusBefore)
        m_focusBefore->setFocus(Qt::OtherFocusReason);
    QWidget::closeEvent(event);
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

QList<QWidget*> DimmedOverlay::focusChain() const
{
    QList<QWidget*> chain;
    for (QWidget* widget = m_content->nextInFocusChain(); widget != m_content;
         widget = widget->nextInFocusChain()) {
        if (m_content->isAncestorOf(widget) && widget->isVisibleTo(m_content) &&
            widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus))
            chain << widget;
    }
    return chain;
}

bool DimmedOverlay::focusNextPrevChild(bool next)
{
    // Tab goes round the content's controls only, never to the page behind.
    const QList<QWidget*> chain = focusChain();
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

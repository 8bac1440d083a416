#include "pages/files/file_drop_target.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QMimeData>
#include <QUrl>

namespace velto {
namespace {

QStringList localPaths(const QMimeData* data)
{
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    return paths;
}

} // namespace

FileDropTarget::FileDropTarget(QWidget* target, std::function<bool()> accepting,
                               std::function<void(const QStringList&)> onDrop)
    : QObject(target), m_target(target), m_accepting(std::move(accepting)),
      m_onDrop(std::move(onDrop))
{
    target->setAcceptDrops(true);
    m_highlight = new QFrame(target);
    m_highlight->setObjectName(QStringLiteral("dropHighlight"));
    m_highlight->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_highlight->hide();
    target->installEventFilter(this);
}

bool FileDropTarget::isHighlighted() const
{
    return m_highlight->isVisible();
}

void FileDropTarget::setHighlighted(bool highlighted)
{
    m_highlight->setGeometry(m_target->rect());
    m_highlight->setVisible(highlighted);
    if (highlighted)
        m_highlight->raise();
}

bool FileDropTarget::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        if (!localPaths(drag->mimeData()).isEmpty() && m_accepting()) {
            drag->acceptProposedAction();
            setHighlighted(true);
        } else {
            drag->ignore();
        }
        return true;
    }
    case QEvent::DragLeave:
        setHighlighted(false);
        return true;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        setHighlighted(false);
        const QStringList paths = localPaths(drop->mimeData());
        if (paths.isEmpty() || !m_accepting())
            return true;
        drop->acceptProposedAction();
        m_onDrop(paths);
        return true;
    }
    case QEvent::Resize:
        if (watched == m_target)
            m_highlight->setGeometry(m_target->rect());
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace velto

#include "widgets/transient_message.h"

#include "widgets/accessible_alert.h"

#include <QEvent>
#include <QTimer>

namespace velto {
namespace {

constexpr int kBottomMargin = 32;
const char* const kName = "transientMessage";

} // namespace

TransientMessage* TransientMessage::show(QWidget* window, const QString& text,
                                         std::chrono::milliseconds duration)
{
    if (TransientMessage* shown = current(window)) {
        shown->hide();
        shown->deleteLater();
    }
    return new TransientMessage(window, text, duration);
}

TransientMessage* TransientMessage::current(const QWidget* window)
{
    const auto messages = window->findChildren<TransientMessage*>(QString::fromLatin1(kName),
                                                                  Qt::FindDirectChildrenOnly);
    for (TransientMessage* message : messages) {
        if (message->isVisible())
            return message;
    }
    return nullptr;
}

TransientMessage::TransientMessage(QWidget* window, const QString& text,
                                   std::chrono::milliseconds duration)
    : QLabel(text, window)
{
    setObjectName(QString::fromLatin1(kName));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_StyledBackground);
    setAlignment(Qt::AlignCenter);
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setInterval(duration);
    connect(m_timer, &QTimer::timeout, this, [this] {
        hide();
        deleteLater();
    });
    window->installEventFilter(this);
    place();
    QLabel::show();
    raise();
    raiseAccessibleAlert(this, text);
    m_timer->start();
}

bool TransientMessage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        place();
    return QLabel::eventFilter(watched, event);
}

void TransientMessage::place()
{
    ensurePolished();
    adjustSize();
    const QWidget* window = parentWidget();
    move((window->width() - width()) / 2, window->height() - height() - kBottomMargin);
}

} // namespace velto

#include "app/qt_desktop_services.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QtMath>

#include <stdexcept>

namespace velto {

bool QtUrlOpener::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

void QtClipboard::setText(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        throw std::runtime_error("The clipboard is not available");
    clipboard->setText(text);
}

QtWindowGeometry::QtWindowGeometry(QWidget* window) : m_window(window)
{
    if (!window)
        throw std::invalid_argument("No window to manage");
}

QWidget& QtWindowGeometry::window() const
{
    if (!m_window)
        throw std::runtime_error("The window no longer exists");
    return *m_window;
}

void QtWindowGeometry::setTitle(const QString& title)
{
    window().setWindowTitle(title);
}

void QtWindowGeometry::setMinimumSize(const QSizeF& size)
{
    window().setMinimumSize(qCeil(size.width()), qCeil(size.height()));
}

void QtWindowGeometry::setMaximumSize(std::optional<QSizeF> size)
{
    if (size)
        window().setMaximumSize(qFloor(size->width()), qFloor(size->height()));
    else
        window().setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

WindowInfo QtWindowGeometry::windowInfo()
{
    const QScreen* screen = window().screen();
    if (!screen)
        return {};
    return {QRectF(screen->availableGeometry())};
}

void QtWindowGeometry::setFrame(const QRectF& frame)
{
    window().resize(qRound(frame.width()), qRound(frame.height()));
    window().move(qRound(frame.left()), qRound(frame.top()));
}

} // namespace velto

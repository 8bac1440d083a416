#include "app/single_instance.h"

#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace velto {
namespace {

// Paths travel as UTF-8, one per line; a line break inside a name is written as "\n" and a
// backslash as "\\".
QByteArray encode(const QStringList& paths)
{
    QByteArray message;
    for (QString path : paths) {
        path.replace(u'\\', QStringLiteral("\\\\")).replace(u'\n', QStringLiteral("\\n"));
        message += path.toUtf8() + '\n';
    }
    return message;
}

QStringList decode(const QByteArray& message)
{
    QStringList paths;
    for (const QByteArray& line : message.split('\n')) {
        if (line.isEmpty())
            continue;
        QString path;
        const QString text = QString::fromUtf8(line);
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text.at(i) == u'\\' && i + 1 < text.size()) {
                path += text.at(++i) == u'n' ? u'\n' : text.at(i);
            } else {
                path += text.at(i);
            }
        }
        paths << path;
    }
    return paths;
}

} // namespace

QString SingleInstance::defaultName()
{
    return QStringLiteral("velto-studio-%1").arg(::getuid());
}

bool SingleInstance::sendToRunning(const QString& name, const QStringList& paths, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(encode(paths) + "\n"); // an empty line ends the message
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    // The running instance closes the connection once it has the whole message.
    socket.waitForDisconnected(timeoutMs);
    return true;
}

SingleInstance::SingleInstance(QString name, QObject* parent)
    : QObject(parent), m_name(std::move(name)), m_server(new QLocalServer(this))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            auto buffer = std::make_shared<QByteArray>();
            connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer] {
                *buffer += socket->readAll();
                if (!buffer->endsWith("\n\n") && *buffer != "\n")
                    return;
                const QStringList paths = decode(*buffer);
                buffer->clear();
                socket->disconnectFromServer();
                emit pathsReceived(paths);
            });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

bool SingleInstance::listen()
{
    if (m_server->listen(m_name))
        return true;
    // A socket file of an instance that ended without removing it.
    QLocalServer::removeServer(m_name);
    return m_server->listen(m_name);
}

} // namespace velto

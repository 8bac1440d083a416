#include "app/single_instance.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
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

// Whether `path` is a real folder (not a link) of this user's that nobody else may enter.
bool isPrivateFolder(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

// Whether nothing is at `path`, or a socket of this user's.
bool isFreeOrOwnSocket(const QString& path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return errno == ENOENT;
    return S_ISSOCK(info.st_mode) && info.st_uid == ::getuid();
}

// Whether the process at the other end of a connected local socket runs as this user.
bool peerIsThisUser(qintptr descriptor)
{
#if defined(SO_PEERCRED)
    struct ucred credentials {};
    socklen_t size = sizeof credentials;
    return ::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
           credentials.uid == ::getuid();
#else
    uid_t user = 0;
    gid_t group = 0;
    return ::getpeereid(int(descriptor), &user, &group) == 0 && user == ::getuid();
#endif
}

} // namespace

std::optional<QString> SingleInstance::privateRuntimeFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && isPrivateFolder(runtime))
        return runtime;
    const QString own = QDir::tempPath() + QStringLiteral("/velto-studio-%1").arg(::getuid());
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    if (isPrivateFolder(own))
        return own;
    return std::nullopt;
}

std::optional<QString> SingleInstance::defaultName()
{
    if (const std::optional<QString> folder = privateRuntimeFolder())
        return *folder + QStringLiteral("/velto-studio.socket");
    return std::nullopt;
}

bool SingleInstance::sendToRunning(const QString& name, const QStringList& paths, int timeoutMs)
{
    if (!isFreeOrOwnSocket(name))
        return false;
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(timeoutMs) || !peerIsThisUser(socket.socketDescriptor()))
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
            if (!peerIsThisUser(socket->socketDescriptor())) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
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
    // Checked first: with access options Qt binds elsewhere and renames the socket into
    // place, which would replace whatever is there.
    if (!isFreeOrOwnSocket(m_name))
        return false;
    if (m_server->listen(m_name))
        return true;
    // A socket file of an instance that ended without removing it.
    QLocalServer::removeServer(m_name);
    return m_server->listen(m_name);
}

} // namespace velto

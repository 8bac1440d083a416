#pragma once

#include <QObject>
#include <QStringList>

class QLocalServer;

namespace velto {

// One running Velto Studio per user: a later start hands the paths it was given to the
// running one (over a local socket) and ends, so "Open with" in a file manager adds to the
// open window instead of opening another.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // The socket's name for this user.
    static QString defaultName();

    // Hands `paths` (perhaps none) to the instance listening on `name`; false when none
    // listens or it did not take them in time.
    static bool sendToRunning(const QString& name, const QStringList& paths, int timeoutMs = 3000);

    explicit SingleInstance(QString name, QObject* parent = nullptr);

    // Listens for later starts; a name left behind by an instance that crashed is taken
    // over. False when listening is not possible.
    bool listen();

signals:
    // A later start's paths (absolute; empty when it was started without any).
    void pathsReceived(const QStringList& paths);

private:
    QString m_name;
    QLocalServer* m_server;
};

} // namespace velto

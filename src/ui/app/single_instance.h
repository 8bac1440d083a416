#pragma once

#include <QObject>
#include <QStringList>

#include <optional>

class QLocalServer;

namespace velto {

// One running Velto Studio per user: a later start hands the paths it was given to the
// running one (over a local socket) and ends, so "Open with" in a file manager adds to the
// open window instead of opening another.
//
// The channel belongs to the user: its socket lives in the user's private runtime folder,
// and each side checks that the other runs as the same user before anything is sent or
// taken, so another user can neither stop the app from starting nor receive its paths.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // The socket's path for this user, in privateRuntimeFolder(); none when the user has no
    // private folder, and then every start opens a window of its own.
    static std::optional<QString> defaultName();

    // A folder only this user can enter: $XDG_RUNTIME_DIR when it is this user's own with
    // mode 0700, else "velto-studio-<uid>" in the temporary folder, created with mode 0700
    // and used only if it is a real folder of this user's with that mode. None otherwise.
    static std::optional<QString> privateRuntimeFolder();

    // Hands `paths` (perhaps none) to the instance listening at `name`; false when none
    // listens, when the socket or the instance listening belongs to another user (nothing
    // is sent then), or it did not take them in time.
    static bool sendToRunning(const QString& name, const QStringList& paths, int timeoutMs = 3000);

    explicit SingleInstance(QString name, QObject* parent = nullptr);

    // Listens for later starts; a socket of this user's left behind by an instance that
    // crashed is taken over, one of another user's never. False when listening is not
    // possible.
    bool listen();

signals:
    // A later start's paths (absolute; empty when it was started without any).
    void pathsReceived(const QStringList& paths);

private:
    QString m_name;
    QLocalServer* m_server;
};

} // namespace velto

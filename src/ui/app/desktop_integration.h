#pragma once

#include "platform/desktop_integration.h"

#include <QDBusConnection>

#include <functional>
#include <memory>

namespace velto {

// Starts a program without waiting for it; false when it cannot be started.
using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments)>;
bool startDetached(const QString& program, const QStringList& arguments);

// Linux desktops: the file manager through org.freedesktop.FileManager1.ShowItems on the
// session bus, which selects the files in their folder; where no file manager answers,
// the folder of the first file is opened with xdg-open.
class FreedesktopFileManager : public FileManager {
public:
    explicit FreedesktopFileManager(QDBusConnection bus = QDBusConnection::sessionBus(),
                                    ProgramStarter start = startDetached);
    void showItems(const QStringList& paths) override;

private:
    void openFolderOf(const QString& path) const;

    QDBusConnection m_bus;
    ProgramStarter m_start;
};

// macOS ("open -R", the Finder selects the files) and Windows ("explorer /select," with the
// first file): the same promise without a bus.
enum class RevealSystem { macOS, windows };
class CommandFileManager : public FileManager {
public:
    explicit CommandFileManager(RevealSystem system, ProgramStarter start = startDetached);
    void showItems(const QStringList& paths) override;

private:
    RevealSystem m_system;
    ProgramStarter m_start;
};

// Linux desktops: progress on the task bar or dock entry through the
// com.canonical.Unity.LauncherEntry signal (KDE Plasma and GNOME docks show it) for
// `desktopId`, and notifications through org.freedesktop.Notifications.
class FreedesktopRunIndicator : public RunIndicator {
public:
    explicit FreedesktopRunIndicator(QDBusConnection bus = QDBusConnection::sessionBus(),
                                     QString desktopId = QStringLiteral("velto-studio.desktop"));
    void setProgress(std::optional<double> fraction) override;
    void notify(const QString& title, const QString& body) override;

private:
    QDBusConnection m_bus;
    QString m_desktopId;
};

// What this system has.
std::unique_ptr<FileManager> makeSystemFileManager();
std::unique_ptr<RunIndicator> makeSystemRunIndicator();

} // namespace velto

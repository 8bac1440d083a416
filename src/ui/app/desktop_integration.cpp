#include "app/desktop_integration.h"

#include "platform/logging.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <QVariantMap>

namespace velto {

bool startDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

FreedesktopFileManager::FreedesktopFileManager(QDBusConnection bus, ProgramStarter start)
    : m_bus(std::move(bus)), m_start(std::move(start))
{}

void FreedesktopFileManager::showItems(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    if (!m_bus.isConnected()) {
        openFolderOf(paths.first());
        return;
    }
    QStringList uris;
    for (const QString& path : paths)
        uris << QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded());
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << uris << QString();
    // Asked without waiting: a file manager that starts on demand may take a moment, and
    // the window stays responsive meanwhile.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call));
    const QString first = paths.first();
    const ProgramStarter start = m_start;
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [watcher, first, start] {
        if (watcher->isError()) {
            qCDebug(logApp).noquote()
                << QStringLiteral("No file manager on the bus: ") + watcher->error().message();
            start(QStringLiteral("xdg-open"), {QFileInfo(first).absolutePath()});
        }
        watcher->deleteLater();
    });
}

void FreedesktopFileManager::openFolderOf(const QString& path) const
{
    m_start(QStringLiteral("xdg-open"), {QFileInfo(path).absolutePath()});
}

CommandFileManager::CommandFileManager(RevealSystem system, ProgramStarter start)
    : m_system(system), m_start(std::move(start))
{}

void CommandFileManager::showItems(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    switch (m_system) {
    case RevealSystem::macOS:
        m_start(QStringLiteral("open"), QStringList{QStringLiteral("-R")} + paths);
        break;
    case RevealSystem::windows:
        // Explorer selects one file; "/select," and the path are one argument.
        m_start(QStringLiteral("explorer"),
                {QStringLiteral("/select,") + QDir::toNativeSeparators(paths.first())});
        break;
    }
}

FreedesktopRunIndicator::FreedesktopRunIndicator(QDBusConnection bus, QString desktopId)
    : m_bus(std::move(bus)), m_desktopId(std::move(desktopId))
{}

void FreedesktopRunIndicator::setProgress(std::optional<double> fraction)
{
    if (!m_bus.isConnected())
        return;
    QDBusMessage update = QDBusMessage::createSignal(
        QStringLiteral("/com/canonical/unity/launcherentry/velto_studio"),
        QStringLiteral("com.canonical.Unity.LauncherEntry"), QStringLiteral("Update"));
    update << QStringLiteral("application://") + m_desktopId
           << QVariantMap{{QStringLiteral("progress"), fraction.value_or(0.0)},
                          {QStringLiteral("progress-visible"), fraction.has_value()}};
    m_bus.send(update);
}

void FreedesktopRunIndicator::notify(const QString& title, const QString& body)
{
    if (!m_bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    const QString application = m_desktopId.section(u'.', 0, 0);
    call << title << uint(0) << application << title << body << QStringList()
         << QVariantMap{{QStringLiteral("desktop-entry"), application}} << int(-1);
    // Nobody waits for the answer: a desktop without notifications shows nothing.
    m_bus.asyncCall(call);
}

std::unique_ptr<FileManager> makeSystemFileManager()
{
#if defined(Q_OS_MACOS)
    return std::make_unique<CommandFileManager>(RevealSystem::macOS);
#elif defined(Q_OS_WIN)
    return std::make_unique<CommandFileManager>(RevealSystem::windows);
#else
    return std::make_unique<FreedesktopFileManager>();
#endif
}

std::unique_ptr<RunIndicator> makeSystemRunIndicator()
{
    return std::make_unique<FreedesktopRunIndicator>();
}

} // namespace velto

// The Velto Studio executable: the Qt application, its one main window, and the platform
// services the application logic reaches the operating system through.

#include "app/desktop_integration.h"
#include "app/qt_desktop_services.h"
#include "app/qt_file_dialog.h"
#include "app/single_instance.h"
#include "app/velto_studio_app.h"
#include "platform/logging.h"
#include "platform/termination_signals.h"
#include "settings/qt_preference_store.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Velto"));
    QApplication::setApplicationName(QStringLiteral("Velto Studio"));
    QApplication::setApplicationVersion(QStringLiteral(VELTO_VERSION));
    QApplication::setQuitOnLastWindowClosed(true);

    // Photos and folders to open ("Open with" in a file manager); Qt has taken its own
    // options out of the arguments.
    QStringList paths;
    for (const QString& argument : QApplication::arguments().mid(1))
        paths << QDir::current().absoluteFilePath(argument);
    // A window of this user's is open already: it takes the paths, and this start ends.
    // Without a private folder for the channel, every start opens a window of its own.
    const std::optional<QString> instanceName = velto::SingleInstance::defaultName();
    if (instanceName && velto::SingleInstance::sendToRunning(*instanceName, paths))
        return 0;
    velto::SingleInstance instance(instanceName.value_or(QString()));
    if (instanceName)
        instance.listen();

    QMainWindow window;
    window.setObjectName(QStringLiteral("mainWindow"));

    velto::Platform platform;
    platform.registerFileDialog([&] { return std::make_unique<velto::QtFileDialog>(&window); });
    platform.registerAppInfo([] { return std::make_unique<velto::QtAppInfo>(); });
    platform.registerClipboard([] { return std::make_unique<velto::QtClipboard>(); });
    platform.registerPreferences([] { return std::make_unique<velto::QtPreferenceStore>(); });
    platform.registerUrlOpener([] { return std::make_unique<velto::QtUrlOpener>(); });
    platform.registerWindowGeometry(
        [&] { return std::make_unique<velto::QtWindowGeometry>(&window); });
    platform.registerFileManager(velto::makeSystemFileManager);
    platform.registerRunIndicator(velto::makeSystemRunIndicator);

    velto::VeltoStudioApp* app = velto::runApp(platform, window, velto::systemUiLanguages, paths);
    QObject::connect(&instance, &velto::SingleInstance::pathsReceived, app,
                     &velto::VeltoStudioApp::openPaths);
    // Interrupted, told to end, or the session closing: the window ends as at logout.
    velto::TerminationSignals onSignals;
    QObject::connect(&onSignals, &velto::TerminationSignals::received, app,
                     &velto::VeltoStudioApp::quitInOrder);
    window.show();
    // For the start-up benchmark and anyone curious: how long until the first frame.
    QTimer::singleShot(0,
                       [] { qCDebug(velto::logApp).noquote() << QStringLiteral("Window shown"); });
    return QApplication::exec();
}

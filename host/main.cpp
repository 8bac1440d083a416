// The Velto Studio executable: the Qt application, its one main window, and the platform
// services the application logic reaches the operating system through.

#include "main.h"

#include "platform/qt_desktop_services.h"
#include "platform/qt_file_dialog.h"
#include "platform/qt_preference_store.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Velto"));
    QApplication::setApplicationName(QStringLiteral("Velto Studio"));
    QApplication::setApplicationVersion(QStringLiteral(VELTO_VERSION));
    QApplication::setQuitOnLastWindowClosed(true);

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

    velto::runApp(platform, window);
    window.show();
    return QApplication::exec();
}

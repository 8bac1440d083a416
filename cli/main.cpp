// velto-cli: Velto Studio's processing from the command line, over the same settings as
// the app.

#include "cli_support.h"
#include "commands.h"
#include "platform/app_info.h"
#include "platform/logging.h"
#include "settings/qt_preference_store.h"

#include <QCoreApplication>

namespace {

const char* const kUsage =
    "Usage: velto-cli COMMAND [options]\n"
    "\n"
    "Rewrites the camera identity of RAW photos into new <name>_modified.dng files.\n"
    "\n"
    "Commands:\n"
    "  cameras   list the target cameras (--search TEXT, --json)\n"
    "  read      show the camera, lens and capture time of photos\n"
    "  process   write a target camera into new DNG files\n"
    "  detect    show where ExifTool and Adobe DNG Converter were found\n"
    "\n"
    "velto-cli COMMAND --help shows a command's options, --verbose after a command\n"
    "prints the debug log; --version shows the version.\n";

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // The app's own settings: the same tool paths and output location.
    QCoreApplication::setOrganizationName(QStringLiteral("Velto"));
    QCoreApplication::setApplicationName(QStringLiteral("Velto Studio"));
    QCoreApplication::setApplicationVersion(velto::QtAppInfo().version());

    using namespace velto::cli;
    QStringList arguments = QCoreApplication::arguments();
    const QString command = arguments.value(1);
    if (command.isEmpty() || command == u"--help" || command == u"-h" || command == u"help") {
        printOut(kUsage);
        return command.isEmpty() ? kExitUsage : kExitOk;
    }
    if (command == u"--version" || command == u"-v") {
        printOut(QStringLiteral("velto-cli %1\n").arg(QCoreApplication::applicationVersion()));
        return kExitOk;
    }
    arguments.removeFirst();
    arguments.first() = QStringLiteral("velto-cli ") + command;

    try {
        velto::QtPreferenceStore store;
        velto::CoreServices services(store);
        if (command == u"cameras")
            return runCameras(arguments);
        if (command == u"read")
            return runRead(services, arguments);
        if (command == u"process")
            return runProcess(services, store, arguments);
        if (command == u"detect")
            return runDetect(services, arguments);
        throw UsageError(QStringLiteral("unknown command \"%1\"").arg(command).toStdString());
    } catch (const UsageError& error) {
        printError(
            QStringLiteral("velto-cli: %1\nTry velto-cli --help.\n").arg(velto::errorText(error)));
        return kExitUsage;
    } catch (const std::exception& error) {
        printError(QStringLiteral("velto-cli: %1\n").arg(velto::errorText(error)));
        return kExitUsage;
    }
}

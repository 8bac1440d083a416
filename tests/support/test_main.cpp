// The main of every test executable: a headless QApplication, then GoogleTest.

#include <gmock/gmock.h>
#include <QApplication>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Velto"));
    QApplication::setApplicationName(QStringLiteral("Velto Studio Tests"));
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}

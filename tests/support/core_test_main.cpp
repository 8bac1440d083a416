// The main of the logic's test executables: a QCoreApplication, then GoogleTest.

#include <gmock/gmock.h>
#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velto"));
    QCoreApplication::setApplicationName(QStringLiteral("Velto Studio Tests"));
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}

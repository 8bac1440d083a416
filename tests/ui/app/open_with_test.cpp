// Opening photos with the application: paths on its command line, and a later start that
// hands its paths to the running window.

#include "app/single_instance.h"
#include "app/velto_studio_app.h"
#include "settings/settings_keys.h"
#include "support/dng_writer.h"
#include "support/fake_platform.h"
#include "workflow/workflow.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <thread>
#include <unistd.h>

namespace velto {
namespace {

TEST(OpenWith, PathsGivenAtStartAreListed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir().mkpath(dir.filePath("card/100")));
    for (const char* name : {"IMG_1.dng", "card/IMG_2.dng", "card/100/IMG_3.DNG"})
        ASSERT_TRUE(testing::writeTestDng(dir.filePath(name)));

    testing::FakePlatform fake;
    fake.preferences->values.insert(settings::kExifToolPath, QString("/usr/bin/exiftool"));
    QMainWindow window;
    VeltoStudioApp* app = runApp(fake.platform, window, [] { return QStringList{"en"}; },
                                 {dir.filePath("IMG_1.dng"), dir.filePath("card")});
    window.show();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return app->workflow().fileTable().files().size() == 3; }, 5000));
    EXPECT_EQ(app->workflow().fileTable().files().at(0).name(), "IMG_1.dng");
    EXPECT_EQ(app->workflow().fileTable().files().at(1).name(), "IMG_3.DNG");
    EXPECT_EQ(app->workflow().fileTable().files().at(2).name(), "IMG_2.dng");
}

TEST(OpenWith, ALaterStartHandsItsPathsToTheRunningOne)
{
    const QString name = QStringLiteral("velto-studio-test-%1").arg(::getpid());
    EXPECT_FALSE(SingleInstance::sendToRunning(name, {"/a.dng"}, 500)) << "nobody listens yet";

    SingleInstance running(name);
    ASSERT_TRUE(running.listen());
    QSignalSpy received(&running, &SingleInstance::pathsReceived);
    const QStringList sent{"/photos/IMG_1.dng", "/photos/odd\nname\\.dng", "/照片/卡"};
    bool taken = false;
    // The later start is another process; here another thread, so that this one can answer.
    std::thread later([&] { taken = SingleInstance::sendToRunning(name, sent); });
    ASSERT_TRUE(received.wait(5000));
    later.join();
    EXPECT_TRUE(taken);
    EXPECT_EQ(received.first().first().toStringList(), sent);

    // A start without paths only brings the window forward.
    std::thread empty([&] { taken = SingleInstance::sendToRunning(name, {}); });
    ASSERT_TRUE(received.wait(5000));
    empty.join();
    EXPECT_TRUE(received.last().first().toStringList().isEmpty());
}

} // namespace
} // namespace velto

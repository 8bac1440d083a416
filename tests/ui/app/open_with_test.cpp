// Opening photos with the application: paths on its command line, and a later start that
// hands its paths to the running window.

#include "app/single_instance.h"
#include "app/velto_studio_app.h"
#include "settings/settings_keys.h"
#include "support/dng_writer.h"
#include "support/fake_platform.h"
#include "support/scoped_environment.h"
#include "workflow/workflow.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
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
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString name = folder.filePath("velto-studio.socket");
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

TEST(OpenWith, TheChannelLivesOnlyInAFolderOfTheUsersOwn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    testing::ScopedEnvironment environment;
    environment.set("TMPDIR", dir.path().toUtf8());
    const QString fallback = dir.filePath(QStringLiteral("velto-studio-%1").arg(::getuid()));

    // A runtime folder others may enter is not used; the private fallback is made instead.
    ASSERT_TRUE(QDir().mkpath(dir.filePath("open")));
    ::chmod(QFile::encodeName(dir.filePath("open")).constData(), 0755);
    environment.set("XDG_RUNTIME_DIR", dir.filePath("open").toUtf8());
    EXPECT_EQ(SingleInstance::privateRuntimeFolder(), fallback);
    EXPECT_EQ(QFileInfo(fallback).permissions() & 0x0077, 0) << "no one else may enter";
    EXPECT_EQ(SingleInstance::defaultName(), fallback + "/velto-studio.socket");

    ASSERT_TRUE(QDir().mkpath(dir.filePath("own")));
    ::chmod(QFile::encodeName(dir.filePath("own")).constData(), 0700);
    environment.set("XDG_RUNTIME_DIR", dir.filePath("own").toUtf8());
    EXPECT_EQ(SingleInstance::privateRuntimeFolder(), dir.filePath("own"));

    // A fallback somebody else prepared (a link, or a folder others may enter) is refused:
    // the app then starts without the channel.
    environment.unset("XDG_RUNTIME_DIR");
    for (const bool asLink : {true, false}) {
        QDir(fallback).removeRecursively();
        if (asLink) {
            ASSERT_TRUE(QFile::link(dir.filePath("own"), fallback));
        } else {
            ASSERT_TRUE(QDir().mkpath(fallback));
            ::chmod(QFile::encodeName(fallback).constData(), 0777);
        }
        EXPECT_EQ(SingleInstance::privateRuntimeFolder(), std::nullopt) << asLink;
        EXPECT_EQ(SingleInstance::defaultName(), std::nullopt) << asLink;
        QFile::remove(fallback);
    }
}

// Another user's program listening where a later start would look: nothing is sent to it,
// and a running instance never takes its socket over. Needs a second user, so only as root.
TEST(OpenWith, AnotherUsersSocketIsNeitherSentToNorTakenOver)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "needs root to act as a second user";
    // In the system's own temporary folder: the tests' is private to this user.
    QTemporaryDir shared("/tmp/velto-shared-XXXXXX");
    ASSERT_TRUE(shared.isValid());
    ::chmod(QFile::encodeName(shared.path()).constData(), 01777);
    const QString name = shared.filePath("velto-studio.socket");
    const QString heard = shared.filePath("heard");
    QProcess other;
    other.setProgram("setpriv");
    other.setArguments(
        {"--reuid=54321", "--regid=54321", "--clear-groups", "perl", "-MIO::Socket::UNIX", "-e",
         "my $s = IO::Socket::UNIX->new(Type => SOCK_STREAM(), Local => $ARGV[0], Listen => 5) "
         "or die $!; while (my $c = $s->accept) { open(my $f, '>>', $ARGV[1]); "
         "while (my $line = <$c>) { print {$f} $line; } close $f; }",
         name, heard});
    other.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(name); }, 5000))
        << other.readAllStandardError().toStdString();

    EXPECT_FALSE(SingleInstance::sendToRunning(name, {"/photos/IMG_1.dng"}, 1000));
    SingleInstance instance(name);
    EXPECT_FALSE(instance.listen());
    EXPECT_TRUE(QFileInfo::exists(name)) << "another user's socket stays";
    other.kill();
    other.waitForFinished();
    EXPECT_FALSE(QFileInfo::exists(heard)) << "nothing reached the other user";
}

} // namespace
} // namespace velto

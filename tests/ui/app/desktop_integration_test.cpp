// The desktop services a run uses, against a session bus started for the test with
// stand-ins of the file manager and the notification service, and the commands of the
// systems without that bus.

#include "app/desktop_integration.h"
#include "app/run_progress_mirror.h"
#include "support/app_window_fixture.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QTest>
#include <QWidget>

namespace velto {
namespace {

// The file manager of the test bus: remembers what it was asked to show.
class StandInFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    QStringList shown;

public slots:
    void ShowItems(const QStringList& uris, const QString&) { shown << uris; }
};

// The notification service of the test bus.
class StandInNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    QStringList notes;

public slots:
    uint Notify(const QString& application, uint, const QString&, const QString& summary,
                const QString& body, const QStringList&, const QVariantMap&, int)
    {
        notes << application + u'|' + summary + u'|' + body;
        return 1;
    }
};

// Listens for the task bar's progress signal.
class LauncherListener : public QObject {
    Q_OBJECT

public:
    QStringList updates;

public slots:
    void update(const QString& application, const QVariantMap& properties)
    {
        updates << QStringLiteral("%1 %2 %3")
                       .arg(application)
                       .arg(properties.value("progress").toDouble())
                       .arg(properties.value("progress-visible").toBool() ? "shown" : "hidden");
    }
};

// A private session bus for one test, gone with it.
class TestBus {
public:
    TestBus()
    {
        m_daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        if (m_daemon.waitForReadyRead(5000))
            m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~TestBus()
    {
        for (const QString& name : m_names)
            QDBusConnection::disconnectFromBus(name);
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
    bool isUp() const { return !m_address.isEmpty(); }
    QDBusConnection connect(const QString& name)
    {
        m_names << name;
        return QDBusConnection::connectToBus(m_address, name);
    }

private:
    QProcess m_daemon;
    QString m_address;
    QStringList m_names;
};

TEST(DesktopIntegration, TheFileManagerIsAskedOnTheBusOrTheFolderIsOpened)
{
    TestBus bus;
    ASSERT_TRUE(bus.isUp()) << "dbus-daemon did not start";
    QDBusConnection service = bus.connect("file-manager");
    QList<QStringList> started;
    const ProgramStarter recordStart = [&](const QString& program, const QStringList& arguments) {
        started << (QStringList{program} + arguments);
        return true;
    };

    // No file manager on the bus yet: its folder opens.
    FreedesktopFileManager alone(bus.connect("client-1"), recordStart);
    alone.showItems({"/photos/out/IMG_1_modified.dng"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !started.isEmpty(); }, 5000));
    EXPECT_EQ(started.first(), QStringList({"xdg-open", "/photos/out"}));

    StandInFileManager fileManager;
    ASSERT_TRUE(service.registerService("org.freedesktop.FileManager1"));
    ASSERT_TRUE(service.registerObject("/org/freedesktop/FileManager1", &fileManager,
                                       QDBusConnection::ExportAllSlots));
    FreedesktopFileManager manager(bus.connect("client-2"), recordStart);
    manager.showItems({"/photos/out/IMG_1_modified.dng", "/photos/out/a b.dng"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fileManager.shown.isEmpty(); }, 5000));
    EXPECT_EQ(fileManager.shown, QStringList({"file:///photos/out/IMG_1_modified.dng",
                                              "file:///photos/out/a%20b.dng"}));
    QTest::qWait(100);
    EXPECT_EQ(started.size(), 1) << "no fall-back when the file manager answered";
}

TEST(DesktopIntegration, MacAndWindowsRevealTheFilesWithTheirOwnCommands)
{
    QList<QStringList> started;
    const ProgramStarter recordStart = [&](const QString& program, const QStringList& arguments) {
        started << (QStringList{program} + arguments);
        return true;
    };
    CommandFileManager(RevealSystem::macOS, recordStart).showItems({"/a/1.dng", "/a/2.dng"});
    CommandFileManager(RevealSystem::windows, recordStart).showItems({"/a/1.dng", "/a/2.dng"});
    CommandFileManager(RevealSystem::windows, recordStart).showItems({});
    EXPECT_EQ(started, (QList<QStringList>{
                           {"open", "-R", "/a/1.dng", "/a/2.dng"},
                           {"explorer", "/select," + QDir::toNativeSeparators("/a/1.dng")}}));
}

TEST(DesktopIntegration, TheTaskBarSeesTheProgressAndTheDesktopTheNotification)
{
    TestBus bus;
    ASSERT_TRUE(bus.isUp()) << "dbus-daemon did not start";
    QDBusConnection desktop = bus.connect("desktop");
    LauncherListener listener;
    ASSERT_TRUE(desktop.connect(QString(), QString(), "com.canonical.Unity.LauncherEntry", "Update",
                                &listener, SLOT(update(QString, QVariantMap))));
    StandInNotifications notifications;
    ASSERT_TRUE(desktop.registerService("org.freedesktop.Notifications"));
    ASSERT_TRUE(desktop.registerObject("/org/freedesktop/Notifications", &notifications,
                                       QDBusConnection::ExportAllSlots));

    FreedesktopRunIndicator indicator(bus.connect("app"));
    indicator.setProgress(0.25);
    indicator.setProgress(std::nullopt);
    indicator.notify("Velto Studio", "Finished: 3 done, 1 failed, 1 skipped");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return listener.updates.size() == 2 && !notifications.notes.isEmpty(); }, 5000));
    EXPECT_EQ(listener.updates, QStringList({"application://velto-studio.desktop 0.25 shown",
                                             "application://velto-studio.desktop 0 hidden"}));
    EXPECT_EQ(notifications.notes,
              QStringList({"Velto Studio|Velto Studio|Finished: 3 done, 1 failed, 1 skipped"}));
}

class RunProgressMirrorTest : public testing::AppWindowFixture {};

TEST_F(RunProgressMirrorTest, ARunShowsInTheTitleTheTaskBarAndANotificationWhenLongAndUnseen)
{
    // A second mirror over its own services, for a window that is never active and a
    // threshold of nothing; the application's own one notifies after ten seconds only.
    testing::FakePlatform other;
    QWidget neverActive;
    RunProgressMirror mirror(
        workflow().run(), other.platform, neverActive, [] { return "Velto Studio"; },
        std::chrono::milliseconds(0));
    pick({dng("p/IMG_1.dng"), dng("p/IMG_2.dng")});
    workflow().cameras().setGlobalCamera("Sony", "α1");
    testing::waitForTask(workflow().run().processFiles());

    EXPECT_EQ(other.windowGeometry->calls,
              QStringList({"setTitle 0 / 2 – Velto Studio", "setTitle 1 / 2 – Velto Studio",
                           "setTitle 2 / 2 – Velto Studio", "setTitle Velto Studio"}));
    EXPECT_EQ(other.runIndicator->progress,
              (QList<std::optional<double>>{0.0, 0.5, 1.0, std::nullopt}));
    EXPECT_EQ(other.runIndicator->notifications,
              QStringList({"Velto Studio|Finished: 2 done, 0 failed, 0 skipped"}));
    EXPECT_TRUE(m_fake.runIndicator->notifications.isEmpty()) << "a short run is not announced";
    EXPECT_EQ(m_fake.runIndicator->progress.last(), std::nullopt);
}

} // namespace
} // namespace velto

#include "desktop_integration_test.moc"

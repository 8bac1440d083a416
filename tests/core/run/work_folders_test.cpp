// The run's private working folders, and the removal of those a killed run left.

#include "platform/process_identity.h"
#include "run/work_folders.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

namespace velto {
namespace {

QString nameFor(const ProcessIdentity& owner)
{
    return QStringLiteral(".velto-run-%1-%2-%3-Ab12Cd")
        .arg(owner.pid)
        .arg(owner.startTime)
        .arg(owner.host);
}

// A process id that ran on this host and has ended.
qint64 endedProcess()
{
    QProcess process;
    process.start("true", QStringList());
    process.waitForFinished();
    return process.processId() > 0 ? process.processId() : 999999999;
}

TEST(WorkFolders, OnlyTheFoldersOfEndedRunsOfThisUserAndHostAreRemoved)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const ProcessIdentity self = currentProcess();
    const QString host = QSysInfo::machineHostName();
    const ProcessIdentity ended{host, endedProcess(), 12345};
    const ProcessIdentity reused{host, self.pid, self.startTime + 1};
    const ProcessIdentity elsewhere{host + "-other", endedProcess(), 1};

    const QStringList removed{nameFor(ended), nameFor(reused)};
    const QStringList kept{nameFor(self), nameFor(elsewhere), ".velto-run-notes", "IMG_1_temp.dng"};
    for (const QString& name : removed + kept) {
        ASSERT_TRUE(QDir().mkpath(dir.filePath(name)));
        QFile file(dir.filePath(name + "/IMG_1_temp.dng"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // A link named like an ended run's folder is removed as a link at most; what it points
    // at is never entered.
    ASSERT_TRUE(QDir().mkpath(dir.filePath("target")));
    QFile(dir.filePath("target/photo.dng")).open(QIODevice::WriteOnly);
    const ProcessIdentity linked{host, endedProcess(), 7};
    ASSERT_TRUE(QFile::link(dir.filePath("target"), dir.filePath(nameFor(linked))));

    QStringList expected;
    for (const QString& name : removed)
        expected << dir.filePath(name);
    QStringList gone = removeEndedWorkFolders(dir.path());
    gone.sort();
    expected.sort();
    EXPECT_EQ(gone, expected);
    for (const QString& name : kept)
        EXPECT_TRUE(QFileInfo::exists(dir.filePath(name + "/IMG_1_temp.dng")))
            << name.toStdString();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("target/photo.dng")));
}

TEST(WorkFolders, EachOutputFolderGetsOnePrivateFolderNamedAfterItsOwnerUntilTheEnd)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir().mkpath(dir.filePath("a")));
    QString folder;
    {
        WorkFolders folders;
        folder = folders.in(dir.filePath("a"));
        EXPECT_EQ(folders.in(dir.filePath("a/")), folder) << "one per output folder";
        EXPECT_EQ(ownerOfWorkFolder(QFileInfo(folder).fileName()), currentProcess());
        EXPECT_EQ(QFileInfo(folder).permissions() & 0x0077, 0) << "no one else may enter";
        QFile(folder + "/IMG_1_temp.dng").open(QIODevice::WriteOnly);
        EXPECT_THROW(folders.in(dir.filePath("missing")), std::runtime_error);
    }
    EXPECT_FALSE(QFileInfo::exists(folder)) << "the run's end removes it";
}

} // namespace
} // namespace velto

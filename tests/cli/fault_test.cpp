// Faults from outside: other users in a shared folder, a program killed or hung up on,
// tools that never answer, and inputs that are not what their names say. Sources stay
// byte-identical in every case.

#include "support/cli_fixture.h"
#include "support/exiftool_fixture.h"
#include "support/file_contents.h"
#include "support/process_check.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velto {
namespace {

using testing::CliRun;

class FaultTest : public testing::CliFixture {
protected:
    QStringList photos(const QString& folder, int count)
    {
        QStringList files;
        for (int i = 0; i < count; ++i)
            files << dng(QString("%1/IMG_%2.dng").arg(folder).arg(i));
        return files;
    }

    static QList<QByteArray> digests(const QStringList& files)
    {
        QList<QByteArray> sums;
        for (const QString& file : files)
            sums << testing::fileDigest(file);
        return sums;
    }

    QStringList workFoldersIn(const QString& folder) const
    {
        return QDir(folder).entryList({".velto-run-*"}, QDir::Dirs | QDir::Hidden);
    }

    // Starts `program` with the test's environment and waits until it has started an
    // ExifTool (or anything); returns those children.
    QList<qint64> startAndWaitForChildren(QProcess& process, const QString& program,
                                          const QStringList& arguments,
                                          const QHash<QString, QString>& variables = {})
    {
        process.setProcessEnvironment(environmentFor(variables));
        process.start(program, arguments);
        QList<qint64> children;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                children = testing::descendantsOf(process.processId());
                return !children.isEmpty();
            },
            20000));
        return children;
    }
};

TEST_F(FaultTest, AKilledProgramLeavesNoExifToolAndTheNextRunRemovesItsLeftovers)
{
    const QStringList files = photos("k", 300);
    const QList<QByteArray> sources = digests(files);
    QProcess process;
    QList<qint64> children = startAndWaitForChildren(
        process, VELTO_CLI_PATH,
        QStringList{"process", "--camera", "Sony α1", "--jobs", "2"} + files);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QFile::exists(path("k/IMG_0_modified.dng")); }, 20000));
    children = testing::descendantsOf(process.processId());
    ASSERT_FALSE(children.isEmpty()) << "ExifTool writes while the program is killed";
    ::kill(pid_t(process.processId()), SIGKILL);
    process.waitForFinished();
    EXPECT_TRUE(testing::allGoneWithin(children, 2000)) << ::testing::PrintToString(children);
    ASSERT_EQ(workFoldersIn(path("k")).size(), 1) << "the killed run's working folder";

    const CliRun next =
        cli({"process", "--camera", "Sony α1", "--existing", "replace", files.first()});
    EXPECT_EQ(next.exitCode, 0) << next.err.toStdString();
    EXPECT_EQ(workFoldersIn(path("k")), QStringList()) << "removed by the next run";
    EXPECT_EQ(digests(files), sources);
}

TEST_F(FaultTest, KillingEitherProgramWhileItReadsLeavesNoExifTool)
{
    const QStringList files = photos("r", 300);
    QDir().mkpath(path("runtime"));
    ::chmod(QFile::encodeName(path("runtime")).constData(), 0700);
    const QHash<QString, QString> window{{"QT_QPA_PLATFORM", "offscreen"},
                                         {"XDG_RUNTIME_DIR", path("runtime")}};
    const struct {
        const char* name;
        const char* program;
        QStringList arguments;
        QHash<QString, QString> variables;
    } cases[] = {
        {"velto-cli read", VELTO_CLI_PATH, QStringList{"read"} + files, {}},
        {"velto-studio", VELTO_STUDIO_PATH, {path("r")}, window},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QProcess process;
        const QList<qint64> children =
            startAndWaitForChildren(process, c.program, c.arguments, c.variables);
        ASSERT_FALSE(children.isEmpty());
        ::kill(pid_t(process.processId()), SIGKILL);
        process.waitForFinished();
        EXPECT_TRUE(testing::allGoneWithin(children, 2000)) << ::testing::PrintToString(children);
    }
}

TEST_F(FaultTest, TheWindowEndsInOrderWhenToldTo)
{
    photos("w", 100);
    QDir().mkpath(path("runtime"));
    ::chmod(QFile::encodeName(path("runtime")).constData(), 0700);
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        QProcess process;
        const QList<qint64> children = startAndWaitForChildren(
            process, VELTO_STUDIO_PATH, {path("w")},
            {{"QT_QPA_PLATFORM", "offscreen"}, {"XDG_RUNTIME_DIR", path("runtime")}});
        ::kill(pid_t(process.processId()), signal);
        ASSERT_TRUE(process.waitForFinished(20000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
        EXPECT_TRUE(testing::allGone(children));
    }
}

TEST_F(FaultTest, ToolsThatNeverAnswerCanBeStoppedAndLeaveNothing)
{
    // An ExifTool that starts and never answers anything.
    const QString silent = testing::writeExecutable(path("silent-exiftool"),
                                                    "echo $$ >> \"$PID_LOG\"\nexec sleep 600\n");
    const QString photo = dng("h/IMG_1.dng");
    const struct {
        const char* name;
        QStringList arguments;
        int signal;
    } cases[] = {
        {"detect", {"detect"}, SIGTERM},
        {"read", {"read", photo}, SIGINT},
        {"read", {"read", photo}, SIGHUP},
    };
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString pids = path(QString("pids-%1").arg(++round));
        QProcess process;
        process.setProcessEnvironment(
            environmentFor({{"EXIFTOOL_PATH", silent}, {"PID_LOG", pids}}));
        process.start(VELTO_CLI_PATH, c.arguments);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(pids).size() > 0; }, 20000));
        ::kill(pid_t(process.processId()), c.signal);
        ASSERT_TRUE(process.waitForFinished(20000));
        EXPECT_EQ(process.exitCode(), 128 + c.signal);
        EXPECT_TRUE(process.readAllStandardError().contains("stopped"));
        EXPECT_TRUE(testing::allGone(testing::announcedProcesses(pids)));
    }
}

TEST_F(FaultTest, InputsThatAreNotWhatTheyAreNamedAreReportedNotWaitedOn)
{
    const QString photo = dng("in/IMG_1.dng");
    const QString fifo = path("in/pipe.dng");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const CliRun run = cli({"process", "--camera", "Sony α1", photo, fifo});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.contains("skipped  " + fifo + ": it is not a regular file"))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("done     " + photo)) << run.out.toStdString();
}

TEST_F(FaultTest, EachLineNamesItsOwnFileAndOutput)
{
    // The same photo twice: two outputs, each line with its own.
    const QString photo = dng("d/IMG_1.dng");
    // A name the argument stream cannot carry: a line break together with "$" and "@".
    const QString odd = dng("d/odd\nname $HOME @x.dng");
    const QByteArray source = testing::fileDigest(odd);
    const CliRun run = cli({"process", "--camera", "Sony α1", photo, photo, odd});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString oddOutput = path("d/odd\nname $HOME @x_modified.dng");
    EXPECT_TRUE(run.out.startsWith("done     " + photo + " -> " + path("d/IMG_1_modified.dng") +
                                   "\ndone     " + photo + " -> " + path("d/IMG_1-2_modified.dng") +
                                   "\ndone     " + odd + " -> " + oddOutput + "\n"))
        << run.out.toStdString();

    const CliRun read = cli({"read", "--json", oddOutput});
    ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
    EXPECT_EQ(read.json().array().first()["model"].toString(), "ILCE-1");
    EXPECT_EQ(testing::fileDigest(odd), source);
}

TEST_F(FaultTest, AToolPathThatLeadsNowhereIsSaidAndARunThatCannotStartStillAnswersInJson)
{
    const QString photo = dng("t/IMG_1.dng");
    const CliRun nowhere =
        cli({"process", "--camera", "Sony α1", photo}, {{"EXIFTOOL_PATH", path("no-exiftool")}});
    EXPECT_EQ(nowhere.exitCode, 0) << "another ExifTool is found";
    EXPECT_TRUE(nowhere.err.contains("EXIFTOOL_PATH is " + path("no-exiftool") +
                                     ", where there is no file; it is ignored"))
        << nowhere.err.toStdString();

    QFile notAProgram(path("not-a-program"));
    ASSERT_TRUE(notAProgram.open(QIODevice::WriteOnly));
    notAProgram.close();
    // Settings of its own: the first run remembered the ExifTool it found.
    const CliRun failed =
        cli({"process", "--json", "--camera", "Sony α1", photo},
            {{"EXIFTOOL_PATH", notAProgram.fileName()}, {"XDG_CONFIG_HOME", path("config2")}});
    EXPECT_EQ(failed.exitCode, 2);
    const QJsonObject report = failed.json().object();
    ASSERT_FALSE(report.isEmpty()) << failed.out.toStdString();
    EXPECT_TRUE(report["error"].toString().contains("not-a-program")) << failed.out.toStdString();
    EXPECT_EQ(report["results"].toArray().size(), 0);
}

// An output folder on a disk that fills up: the file fails with that said plainly, and
// nothing is left on the disk. Needs root to mount a small disk.
TEST_F(FaultTest, AFullDiskIsSaidPlainly)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "needs root to mount a small disk";
    const QString small = path("small");
    QDir().mkpath(small);
    if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=256k", "tmpfs", small}) != 0)
        GTEST_SKIP() << "cannot mount a small disk here";
    // A photo larger than the disk: 512 × 512 RGB samples.
    const QString photo = path("in/IMG_1.dng");
    QDir().mkpath(path("in"));
    ASSERT_TRUE(testing::writeTestDng(photo, {}, {.width = 512, .height = 512}));
    const QByteArray source = testing::fileDigest(photo);
    const CliRun run = cli({"process", "--camera", "Sony α1", "--output-dir", small, photo});
    const QStringList left =
        QDir(small).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QProcess::execute("umount", {small});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.contains("failed   " + photo + ": no space left on the device ("))
        << run.out.toStdString();
    EXPECT_EQ(left, QStringList()) << "nothing left on the full disk";
    EXPECT_EQ(testing::fileDigest(photo), source);
}

// Two users of one machine and a shared folder with the sticky bit (as /tmp): the other
// user puts a link and a file of theirs where our outputs go. Nothing of theirs is written
// through or truncated; those files fail with the reason. Needs root to act as two users.
TEST_F(FaultTest, InASharedFolderAnotherUsersEntriesAreNeverWrittenThrough)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "needs root to act as two users";
    const int runner = 54321;
    const int other = 54322;
    QTemporaryDir shared("/tmp/velto-sticky-XXXXXX");
    ASSERT_TRUE(shared.isValid());
    const QByteArray folder = QFile::encodeName(shared.path());
    ::chmod(folder.constData(), 01777);
    const auto own = [](const QString& file, int user) {
        ASSERT_EQ(::lchown(QFile::encodeName(file).constData(), user, user), 0);
    };
    QStringList sources;
    for (const char* name : {"IMG_1.dng", "IMG_2.dng", "IMG_3.dng"}) {
        sources << shared.filePath(name);
        ASSERT_TRUE(testing::writeTestDng(sources.last()));
        own(sources.last(), runner);
    }
    const QList<QByteArray> sourceSums = digests(sources);
    // The other user's: a file anyone may write, a link to it, and a plain file of theirs.
    const QString victim = shared.filePath("victim.txt");
    QFile victimFile(victim);
    ASSERT_TRUE(victimFile.open(QIODevice::WriteOnly));
    victimFile.write("the other user's words");
    victimFile.close();
    ::chmod(QFile::encodeName(victim).constData(), 0666);
    own(victim, other);
    ASSERT_TRUE(QFile::link(victim, shared.filePath("IMG_1_modified.dng")));
    own(shared.filePath("IMG_1_modified.dng"), other);
    QFile theirs(shared.filePath("IMG_2_modified.dng"));
    ASSERT_TRUE(theirs.open(QIODevice::WriteOnly));
    theirs.write("theirs");
    theirs.close();
    ::chmod(QFile::encodeName(theirs.fileName()).constData(), 0666);
    own(theirs.fileName(), other);
    const QString home = shared.filePath("home");
    QDir().mkpath(home);
    own(home, runner);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home);
    environment.insert("XDG_CONFIG_HOME", home + "/config");
    environment.remove("EXIFTOOL_PATH");
    // Whatever is asked of existing outputs, theirs are never written: skipped by default,
    // refused by the system when replacing is asked, beside them when both are kept.
    const struct {
        const char* existing;
        const char* said; // for each of the two photos whose output name is theirs
    } cases[] = {
        {"skip", "skipped  %1: the output exists"},
        {"replace", "failed   %1: Cannot move "},
        {"keep-both", "done     %1 -> "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.existing);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start("setpriv", QStringList{QString("--reuid=%1").arg(runner),
                                             QString("--regid=%1").arg(runner), "--clear-groups",
                                             VELTO_CLI_PATH, "process", "--existing", c.existing,
                                             "--camera", "Sony α1"} +
                                     sources.mid(0, 2));
        ASSERT_TRUE(process.waitForFinished(60000));
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        for (const QString& source : sources.mid(0, 2))
            EXPECT_TRUE(out.contains(QString(c.said).arg(source))) << out.toStdString();
        EXPECT_EQ(testing::fileContents(victim), "the other user's words");
        EXPECT_EQ(testing::fileContents(theirs.fileName()), "theirs");
        EXPECT_TRUE(QFileInfo(shared.filePath("IMG_1_modified.dng")).isSymLink());
        EXPECT_EQ(workFoldersIn(shared.path()), QStringList()) << "nothing left behind";
    }
    EXPECT_TRUE(QFile::exists(shared.filePath("IMG_1_modified-2.dng")));
    EXPECT_TRUE(QFile::exists(shared.filePath("IMG_2_modified-2.dng")));
    EXPECT_EQ(digests(sources), sourceSums);
}

} // namespace
} // namespace velto

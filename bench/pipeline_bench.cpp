// Measures velto-cli against the floors it is compared with, the honest way: every
// contender runs several times, alternated (A B C A B C …), each run starting from the same
// page-cache state (inputs read into the cache, the previous run's outputs deleted and
// written back), and each figure is a median with its spread.
//
//   pipeline_bench [--rounds R] [--files N] [--width W] [--height H] [--jobs J]
//                  [--read-files N] [--memory-files N] [--keep] [DIR]
//
// 1. Writing: `velto-cli process` over N DNGs of W x H 16-bit pixels (48 MB each by default)
//    against one bulk `exiftool -o` writing the same tags into new files, and a plain copy.
// 2. Intake: `velto-cli read` over --read-files small DNGs against one `exiftool -j`.
// 3. Memory: the peak resident size of `velto-cli process` over --memory-files small DNGs,
//    and how many ExifTool processes it had at once (sampled every 20 ms), and whether any
//    was left after it ended.

#include "exiftool/exiftool_locator.h"
#include "settings/qt_preference_store.h"
#include "support/dng_writer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

using namespace velto;

void fail(const QString& message)
{
    std::fprintf(stderr, "pipeline_bench: %s\n", qPrintable(message));
    std::exit(1);
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

// "median (min – max)" of `values`, each formatted with `format`.
QString summary(const QList<double>& values, const char* format)
{
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return QString::asprintf(format, median(values)) + " (" + QString::asprintf(format, *low) +
           " – " + QString::asprintf(format, *high) + ")";
}

void readThrough(const QStringList& files)
{
    for (const QString& file : files) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            fail("cannot read " + file);
        while (!f.read(1 << 20).isEmpty()) {
        }
    }
}

// The same starting point for every run: inputs in the cache, nothing waiting to be written.
void settle(const QStringList& inputs, const QString& outputs)
{
    QDir(outputs).removeRecursively();
    ::sync();
    readThrough(inputs);
    QDir().mkpath(outputs);
}

void runOrFail(const QString& program, const QStringList& arguments,
               const QProcessEnvironment& environment, const QString& what)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        fail(what + " failed: " + QString::fromUtf8(process.readAllStandardError()));
}

struct Contender {
    QString name;
    std::function<void(const QString& outputs)> run;
};

// Runs the contenders alternated for `rounds` rounds; seconds per contender, in round order.
QList<QList<double>> alternate(const QList<Contender>& contenders, const QStringList& inputs,
                               const QString& root, int rounds)
{
    QList<QList<double>> seconds(contenders.size());
    for (int round = 0; round < rounds; ++round) {
        for (int c = 0; c < contenders.size(); ++c) {
            const QString outputs = root + "/out";
            settle(inputs, outputs);
            QElapsedTimer timer;
            timer.start();
            contenders.at(c).run(outputs);
            seconds[c] << timer.nsecsElapsed() / 1e9;
        }
        std::printf(".");
        std::fflush(stdout);
    }
    QDir(root + "/out").removeRecursively();
    std::printf("\n");
    return seconds;
}

// One line of the table `make bench` prints: what, the figure, the goal, whether it is met.
void result(const QString& what, const QString& figure, const QString& goal, bool met)
{
    std::printf("RESULT|%s|%s|%s|%s\n", qPrintable(what), qPrintable(figure), qPrintable(goal),
                met ? "yes" : "NO");
}

// The contenders' seconds, and the first one's pairwise ratios to each of the others.
QList<QList<double>> report(const QList<Contender>& contenders, const QList<QList<double>>& seconds,
                            double megabytes)
{
    QList<QList<double>> allRatios;
    for (int c = 0; c < contenders.size(); ++c) {
        QString line = QString("  %1 %2 s")
                           .arg(contenders.at(c).name, -22)
                           .arg(summary(seconds.at(c), "%.2f"));
        if (megabytes > 0) {
            QList<double> rates;
            for (double s : seconds.at(c))
                rates << megabytes / s;
            line += "   " + summary(rates, "%.0f") + " MB/s";
        }
        std::printf("%s\n", qPrintable(line));
    }
    for (int c = 1; c < contenders.size(); ++c) {
        QList<double> ratios;
        for (int round = 0; round < seconds.first().size(); ++round)
            ratios << seconds.first().at(round) / seconds.at(c).at(round);
        std::printf("  %s / %s = %s x (median of the pairwise ratios, their range)\n",
                    qPrintable(contenders.first().name), qPrintable(contenders.at(c).name),
                    qPrintable(summary(ratios, "%.2f")));
        allRatios << ratios;
    }
    return allRatios;
}

QStringList generate(const QString& folder, int count, int width, int height)
{
    QDir().mkpath(folder);
    QStringList files;
    for (int i = 0; i < count; ++i) {
        const QString file = QStringLiteral("%1/IMG_%2.dng").arg(folder).arg(i, 4, 10, QChar('0'));
        if (!QFile::exists(file) && !velto::testing::writeTestDng(file, {}, {width, height, 1, 16}))
            fail("cannot write " + file);
        files << file;
    }
    return files;
}

qint64 totalBytes(const QStringList& files)
{
    qint64 bytes = 0;
    for (const QString& file : files)
        bytes += QFileInfo(file).size();
    return bytes;
}

// The ExifTool processes whose parent is `parent`.
QList<qint64> exifToolChildren(qint64 parent)
{
    QList<qint64> children;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        QFile stat("/proc/" + entry + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray fields = stat.readAll();
        const qsizetype close = fields.lastIndexOf(')');
        const QList<QByteArray> rest = fields.mid(close + 2).split(' ');
        QFile cmdline("/proc/" + entry + "/cmdline");
        cmdline.open(QIODevice::ReadOnly);
        if (rest.value(1).toLongLong() == parent && cmdline.readAll().contains("exiftool"))
            children << pid;
    }
    return children;
}

qint64 peakResidentKb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption roundsOption("rounds", "Runs of each contender.", "R", "7");
    const QCommandLineOption filesOption("files", "DNGs to write.", "N", "20");
    const QCommandLineOption widthOption("width", "Their width in pixels.", "W", "6000");
    const QCommandLineOption heightOption("height", "Their height in pixels.", "H", "4000");
    const QCommandLineOption jobsOption("jobs", "velto-cli workers.", "J",
                                        QString::number(QThread::idealThreadCount()));
    const QCommandLineOption readOption("read-files", "Small DNGs to read.", "N", "200");
    const QCommandLineOption memoryOption("memory-files", "Small DNGs for the memory run.", "N",
                                          "1000");
    const QCommandLineOption keepOption("keep", "Keep the generated files.");
    parser.addOptions({roundsOption, filesOption, widthOption, heightOption, jobsOption, readOption,
                       memoryOption, keepOption});
    parser.addPositionalArgument("DIR", "Working folder (default: a temporary one).");
    parser.process(app);

    const int rounds = std::max(1, parser.value(roundsOption).toInt());
    const QString jobs = parser.value(jobsOption);
    QTemporaryDir temporary;
    temporary.setAutoRemove(!parser.isSet(keepOption));
    const QString root = parser.positionalArguments().value(0, temporary.path());

    // The command line with settings of its own, so the user's are not touched.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", root + "/config");
    QtPreferenceStore store(root + "/bench.ini");
    const QString exiftool = ExifToolLocator(store).resolveExifToolPath();
    // What velto-cli writes into these files: the three tags and the history event (they
    // carry no mirrors of the camera).
    const QStringList tags{
        "-exif:Make=SONY", "-exif:Model=ILCE-7RM5", "-exif:UniqueCameraModel=Sony ILCE-7RM5",
        "-XMP-xmpMM:History+={Action=edited,Changed=/metadata,Parameters=camera identity from "
        "Canon Canon EOS R5 (Canon EOS R5) to Sony ILCE-7RM5 (ILCE-7RM5),SoftwareAgent=Velto "
        "Studio,When=2026:12:15 22:00:00+00:00}"};

    std::printf("Generating the inputs in %s ...\n", qPrintable(root));
    const QStringList large =
        generate(root + "/large", parser.value(filesOption).toInt(),
                 parser.value(widthOption).toInt(), parser.value(heightOption).toInt());
    const QStringList small = generate(root + "/small", parser.value(readOption).toInt(), 64, 64);
    const QStringList many = generate(root + "/many", parser.value(memoryOption).toInt(), 64, 64);
    const double megabytes = totalBytes(large) / 1e6;

    const QList<Contender> writing{
        {"velto-cli process",
         [&](const QString& out) {
             runOrFail(VELTO_CLI_PATH,
                       QStringList{"process", "--camera", "Sony α7R V", "--output-dir", out,
                                   "--jobs", jobs} +
                           large,
                       environment, "velto-cli process");
         }},
        {"bulk exiftool -o",
         [&](const QString& out) {
             runOrFail(exiftool,
                       QStringList{"-m", "-P", "-q"} + tags +
                           QStringList{"-o", out + "/%f_modified.%e"} + large,
                       environment, "bulk ExifTool");
         }},
        {"plain copy",
         [&](const QString& out) {
             for (const QString& input : large) {
                 if (!QFile::copy(input, out + "/" + QFileInfo(input).fileName()))
                     fail("cannot copy " + input);
             }
         }},
    };
    std::printf("Writing: %lld DNGs, %.0f MB in all, velto-cli --jobs %s, %d rounds ",
                static_cast<long long>(large.size()), megabytes, qPrintable(jobs), rounds);
    const QList<QList<double>> written = alternate(writing, large, root, rounds);
    const QList<double> writeRatios = report(writing, written, megabytes).first();
    result(QString("Writing %1 × %2 MB: velto-cli / one bulk exiftool -o")
               .arg(large.size())
               .arg(megabytes / large.size(), 0, 'f', 0),
           summary(writeRatios, "%.2f") + QString(" × (%1 rounds)").arg(rounds), "≤ 0.80 ×",
           median(writeRatios) <= 0.8);

    const QList<Contender> reading{
        {"velto-cli read",
         [&](const QString&) {
             runOrFail(VELTO_CLI_PATH, QStringList{"read", "--json"} + small, environment,
                       "velto-cli read");
         }},
        {"bulk exiftool -j",
         [&](const QString&) {
             runOrFail(exiftool, QStringList{"-j"} + small, environment, "bulk ExifTool read");
         }},
    };
    std::printf("Intake: %lld small DNGs, %d rounds ", static_cast<long long>(small.size()),
                rounds);
    const QList<QList<double>> read = alternate(reading, small, root, rounds);
    const QList<double> readRatios = report(reading, read, 0).first();
    result(QString("Intake of %1 files: velto-cli read / one bulk exiftool -j").arg(small.size()),
           summary(readRatios, "%.2f") + QString(" × (%1 rounds)").arg(rounds), "≤ 0.70 ×",
           median(readRatios) <= 0.7);

    // Memory and processes of one run over many files.
    settle(many, root + "/out");
    QProcess cli;
    cli.setProcessEnvironment(environment);
    cli.setStandardOutputFile(QProcess::nullDevice());
    cli.start(VELTO_CLI_PATH, QStringList{"process", "--camera", "Sony α7R V", "--output-dir",
                                          root + "/out", "--jobs", jobs} +
                                  many);
    if (!cli.waitForStarted())
        fail("velto-cli does not start");
    const qint64 pid = cli.processId();
    qint64 peakKb = 0;
    int mostExifTools = 0;
    QList<qint64> seen;
    while (!cli.waitForFinished(20)) {
        peakKb = std::max(peakKb, peakResidentKb(pid));
        const QList<qint64> children = exifToolChildren(pid);
        mostExifTools = std::max(mostExifTools, int(children.size()));
        for (qint64 child : children) {
            if (!seen.contains(child))
                seen << child;
        }
    }
    if (cli.exitCode() != 0)
        fail("velto-cli process over many files failed");
    const int left = int(std::count_if(seen.begin(), seen.end(), [](qint64 child) {
        return QFile::exists(QStringLiteral("/proc/%1").arg(child));
    }));
    QDir(root + "/out").removeRecursively();
    std::printf("Memory: velto-cli process over %lld files, --jobs %s\n",
                static_cast<long long>(many.size()), qPrintable(jobs));
    std::printf("  peak resident size %.1f MB (sampled every 20 ms; goal: under 100 MB)\n",
                peakKb / 1024.0);
    std::printf("  ExifTool processes at once: at most %d (goal: at most %s); %lld in all; "
                "%d left after the run\n",
                mostExifTools, qPrintable(jobs), static_cast<long long>(seen.size()), left);
    result(QString("velto-cli process over %1 files: peak memory").arg(many.size()),
           QString::asprintf("%.1f MB", peakKb / 1024.0), "< 100 MB", peakKb < 100 * 1024);
    result("velto-cli process: ExifTools at once, left after",
           QString("%1 at once, %2 left").arg(mostExifTools).arg(left),
           QString("≤ %1, none left").arg(jobs), mostExifTools <= jobs.toInt() && left == 0);
    return 0;
}

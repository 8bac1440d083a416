// Times the processing pipeline, run through `velto-cli process`, against the two floors it
// cannot beat by much: one bulk ExifTool command writing the same tags into new files, and
// a plain copy of every file.
//
//   pipeline_bench [--files N] [--width W] [--height H] [--concurrency C] [--keep] [DIR]
//
// Generates N single-channel 16-bit DNGs of W x H pixels in DIR (a temporary folder by
// default), warms the page cache, then runs each contender once on the same inputs, each
// into a folder of its own.

#include "platform/qt_preference_store.h"
#include "services/exiftool_locator.h"
#include "services/process_runner.h"
#include "support/dng_writer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

using namespace velto;

double secondsOf(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e9;
}

void fail(const QString& message)
{
    std::fprintf(stderr, "pipeline_bench: %s\n", qPrintable(message));
    std::exit(1);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption filesOption("files", "Number of DNG files.", "N", "20");
    const QCommandLineOption widthOption("width", "Image width in pixels.", "W", "6000");
    const QCommandLineOption heightOption("height", "Image height in pixels.", "H", "4000");
    const QCommandLineOption concurrencyOption("concurrency", "Pipeline workers.", "C", "4");
    const QCommandLineOption keepOption("keep", "Keep the generated files.");
    parser.addOptions({filesOption, widthOption, heightOption, concurrencyOption, keepOption});
    parser.addPositionalArgument("DIR", "Working folder (default: a temporary one).");
    parser.process(app);

    const int fileCount = parser.value(filesOption).toInt();
    const int concurrency = parser.value(concurrencyOption).toInt();
    QTemporaryDir temporary;
    temporary.setAutoRemove(!parser.isSet(keepOption));
    const QString root = parser.positionalArguments().value(0, temporary.path());
    QDir().mkpath(root + "/in");

    std::printf("Generating %d DNGs of %s x %s, 16-bit, in %s ...\n", fileCount,
                qPrintable(parser.value(widthOption)), qPrintable(parser.value(heightOption)),
                qPrintable(root));
    QStringList inputs;
    qint64 bytes = 0;
    for (int i = 0; i < fileCount; ++i) {
        const QString file = QStringLiteral("%1/in/IMG_%2.dng").arg(root).arg(i, 4, 10, QChar('0'));
        const velto::testing::DngImage image{parser.value(widthOption).toInt(),
                                             parser.value(heightOption).toInt(), 1, 16};
        if (!velto::testing::writeTestDng(file, {}, image))
            fail("cannot write " + file);
        inputs << file;
        bytes += QFileInfo(file).size();
    }
    // Warm the page cache so that no contender pays for the first read.
    for (const QString& file : inputs) {
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        while (!f.read(1 << 20).isEmpty()) {
        }
    }

    // The command line with settings of its own, so the user's are not touched.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", root + "/config");
    const double pipeline = secondsOf([&] {
        QProcess cli;
        cli.setProcessEnvironment(environment);
        QStringList arguments{"process",
                              "--camera",
                              "Sony α7R V",
                              "--output-dir",
                              root + "/out-pipeline",
                              "--jobs",
                              QString::number(concurrency)};
        cli.start(VELTO_CLI_PATH, arguments + inputs);
        cli.waitForFinished(-1);
        if (cli.exitStatus() != QProcess::NormalExit || cli.exitCode() != 0)
            fail("velto-cli process failed: " +
                 QString::fromUtf8(cli.readAllStandardOutput() + cli.readAllStandardError()));
    });

    QtPreferenceStore store(root + "/bench.ini");
    ExifToolLocator locator(store);
    QDir().mkpath(root + "/out-bulk");
    const QString exiftool = locator.resolveExifToolPath();
    const double bulk = secondsOf([&] {
        QStringList arguments{"-m",
                              "-P",
                              "-q",
                              "-exif:Make=SONY",
                              "-exif:Model=ILCE-7RM5",
                              "-exif:UniqueCameraModel=Sony ILCE-7RM5",
                              "-Camera Model Name=ILCE-7RM5",
                              "-o",
                              root + "/out-bulk/%f_modified.%e"};
        arguments << inputs;
        const ProcessOutput output = QCoro::waitFor(runProcess(exiftool, arguments));
        if (!output.succeeded())
            fail("bulk ExifTool failed: " + QString::fromUtf8(output.standardError));
    });

    QDir().mkpath(root + "/out-copy");
    const double copy = secondsOf([&] {
        for (const QString& input : inputs) {
            if (!QFile::copy(input, root + "/out-copy/" + QFileInfo(input).fileName()))
                fail("cannot copy " + input);
        }
    });

    const double megabytes = bytes / 1e6;
    std::printf("%d files, %.0f MB in all, velto-cli --jobs %d\n", fileCount, megabytes,
                concurrency);
    std::printf("  velto-cli process  %7.2f s  %7.1f MB/s\n", pipeline, megabytes / pipeline);
    std::printf("  bulk ExifTool -o   %7.2f s  %7.1f MB/s\n", bulk, megabytes / bulk);
    std::printf("  plain copy         %7.2f s  %7.1f MB/s\n", copy, megabytes / copy);
    std::printf("  pipeline / bulk ExifTool = %.2f x (aim: at most 2.0 x)\n", pipeline / bulk);
    std::printf("  pipeline / plain copy    = %.2f x\n", pipeline / copy);
    return 0;
}

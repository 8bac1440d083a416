// How responsive the window stays with a photographer's card: the longest time the event
// loop is kept from turning while N picked photos are read and while a whole run writes
// them, and how long one frame of scrolling through the table takes; the resident memory
// with M photos listed; and how long velto-studio takes from its start to a shown window.
//
//   responsiveness_bench [--files N] [--memory-files M] [--starts S] [--concurrency C]
//                        [--keep] [DIR]
//
// The window is the real one (offscreen), with the platform's services faked and the real
// ExifTool. A 0 ms timer measures the gaps between turns of the event loop: any work that
// holds the loop for long shows as a long gap.

#include "app/main_screen.h"
#include "app/velto_studio_app.h"
#include "pages/files/file_processing_area.h"
#include "pages/files/file_table_view.h"
#include "settings/settings_keys.h"
#include "support/dng_writer.h"
#include "support/fake_platform.h"
#include "workflow/workflow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace velto;

// Records the longest gap between two turns of the event loop while it runs.
class LoopProbe {
public:
    LoopProbe()
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            // GAP_DEBUG=1 lists every gap over 20 ms, to find what holds the loop.
            if (qEnvironmentVariableIsSet("GAP_DEBUG") && now - m_last > 20'000'000)
                std::fprintf(stderr, "GAP %.1f ms ending at %.1f ms\n", (now - m_last) / 1e6,
                             now / 1e6);
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
            ++m_turns;
        });
    }
    void start()
    {
        m_longest = 0;
        m_turns = 0;
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }
    void stop() { m_timer.stop(); }
    double longestMilliseconds() const { return m_longest / 1e6; }
    qint64 turns() const { return m_turns; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
    qint64 m_turns = 0;
};

void fail(const char* message)
{
    std::fprintf(stderr, "responsiveness_bench: %s\n", message);
    std::exit(1);
}

// One line of the table `make bench` prints: what, the figure, the goal, whether it is met.
void result(const QString& what, const QString& figure, const QString& goal, bool met)
{
    std::printf("RESULT|%s|%s|%s|%s\n", qPrintable(what), qPrintable(figure), qPrintable(goal),
                met ? "yes" : "NO");
}

double residentMegabytes()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

QStringList writePhotos(const QString& folder, int count)
{
    QDir().mkpath(folder);
    QStringList photos;
    for (int i = 0; i < count; ++i) {
        photos << QString("%1/IMG_%2.dng").arg(folder).arg(i, 5, 10, QChar('0'));
        if (!QFile::exists(photos.last()) && !testing::writeTestDng(photos.last()))
            fail("cannot write the photos");
    }
    return photos;
}

// Seconds from starting velto-studio (offscreen, with its own settings) to its "Window
// shown" line, the first frame; the cache is warm after the first start, which is not
// counted.
QList<double> startUpSeconds(int starts, const QString& root)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QT_LOGGING_RULES", "velto.app.debug=true");
    environment.insert("XDG_CONFIG_HOME", root + "/config");
    environment.insert("XDG_RUNTIME_DIR", root + "/runtime");
    QDir().mkpath(root + "/runtime");
    QFile::setPermissions(root + "/runtime",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QList<double> seconds;
    for (int start = 0; start <= starts; ++start) {
        QProcess studio;
        studio.setProcessEnvironment(environment);
        QElapsedTimer clock;
        clock.start();
        studio.setProcessChannelMode(QProcess::MergedChannels);
        studio.start(VELTO_STUDIO_PATH, {});
        QByteArray said;
        while (!said.contains("Window shown")) {
            if (!studio.waitForReadyRead(30000))
                fail("velto-studio did not show its window");
            said += studio.readAll();
        }
        if (start > 0)
            seconds << clock.nsecsElapsed() / 1e9;
        studio.terminate();
        studio.waitForFinished(10000);
    }
    std::sort(seconds.begin(), seconds.end());
    return seconds;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption filesOption("files", "Number of photos.", "N", "1000");
    const QCommandLineOption concurrencyOption("concurrency", "Pipeline workers.", "C", "4");
    const QCommandLineOption memoryOption("memory-files", "Photos for the memory figure.", "M",
                                          "5000");
    const QCommandLineOption startsOption("starts", "Starts of velto-studio to time.", "S", "7");
    const QCommandLineOption keepOption("keep", "Keep the generated files.");
    parser.addOptions({filesOption, memoryOption, startsOption, concurrencyOption, keepOption});
    parser.addPositionalArgument("DIR", "Working folder (default: a temporary one).");
    parser.process(app);
    const int count = parser.value(filesOption).toInt();

    QTemporaryDir temporary;
    temporary.setAutoRemove(!parser.isSet(keepOption));
    const QString root = parser.positionalArguments().isEmpty()
                             ? temporary.path()
                             : parser.positionalArguments().first();
    // Before anything else loads the machine.
    const QList<double> startUp = startUpSeconds(parser.value(startsOption).toInt(), root);
    const QStringList photos = writePhotos(root + "/card", count);

    testing::FakePlatform fake;
    fake.preferences->values.insert(settings::kExifToolPath, QString("/usr/bin/exiftool"));
    QMainWindow window;
    runApp(fake.platform, window, [] { return QStringList{"en-US"}; });
    window.resize(1280, 800);
    window.show();
    QCoreApplication::processEvents();
    auto* screen = window.findChild<MainScreen*>();
    Workflow& workflow = screen->workflow();
    workflow.run().setConcurrency(parser.value(concurrencyOption).toInt());

    LoopProbe probe;
    QElapsedTimer clock;

    // Intake.
    QSignalSpy readsFinished(&workflow.intake(), &FileIntake::readsFinished);
    fake.fileDialog->nextFiles = photos;
    probe.start();
    clock.start();
    workflow.intake().selectFiles();
    if (!readsFinished.wait(3600 * 1000))
        fail("the reads did not finish");
    probe.stop();
    const double intakeSeconds = clock.nsecsElapsed() / 1e9;
    const double intakeGap = probe.longestMilliseconds();

    // Scrolling through the whole table, one frame per step.
    FileTableView& table = window.findChild<FileProcessingArea*>()->table();
    QScrollBar* scroll = table.verticalScrollBar();
    std::vector<double> frames;
    for (int value = 0; value <= scroll->maximum(); value += scroll->pageStep() / 4 + 1) {
        scroll->setValue(value);
        QElapsedTimer frame;
        frame.start();
        table.viewport()->repaint();
        frames.push_back(frame.nsecsElapsed() / 1e6);
    }
    std::sort(frames.begin(), frames.end());

    // A whole run.
    workflow.cameras().setGlobalCamera("Sony", "α7R V");
    QSignalSpy processing(&workflow.run(), &RunController::processingChanged);
    probe.start();
    clock.start();
    workflow.run().processFiles();
    while (processing.size() < 2) {
        if (!processing.wait(3600 * 1000))
            fail("the run did not finish");
    }
    probe.stop();
    const double runSeconds = clock.nsecsElapsed() / 1e9;
    const double runGap = probe.longestMilliseconds();
    int done = 0;
    for (const FileProgress& progress : workflow.fileTable().progress())
        done += progress.status() == FileProcessStatus::done;

    // The memory with many photos listed and read.
    const int many = parser.value(memoryOption).toInt();
    workflow.intake().clearFiles();
    readsFinished.clear();
    fake.fileDialog->nextFiles = writePhotos(root + "/many", many);
    workflow.intake().selectFiles();
    if (!readsFinished.wait(3600 * 1000))
        fail("the reads of the memory run did not finish");
    QCoreApplication::processEvents();
    const double resident = residentMegabytes();

    std::printf("photos: %d, concurrency %d\n", count, workflow.run().concurrency());
    std::printf("intake: %.1f s, longest event-loop gap %.1f ms\n", intakeSeconds, intakeGap);
    std::printf("scrolling: %zu frames, median %.2f ms, longest %.2f ms\n", frames.size(),
                frames.empty() ? 0.0 : frames.at(frames.size() / 2),
                frames.empty() ? 0.0 : frames.back());
    std::printf("run: %.1f s, %d done, longest event-loop gap %.1f ms\n", runSeconds, done, runGap);
    std::printf("memory: %d photos listed, %.0f MB resident\n", many, resident);
    const double longestFrame = frames.empty() ? 0.0 : frames.back();
    result(QString("Window, %1 photos: longest event-loop gap, intake (%2 s)")
               .arg(count)
               .arg(intakeSeconds, 0, 'f', 1),
           QString::asprintf("%.1f ms", intakeGap), "≤ 50 ms", intakeGap <= 50);
    result(QString("Window, %1 photos: longest scrolling frame").arg(count),
           QString::asprintf("%.1f ms", longestFrame), "≤ 50 ms", longestFrame <= 50);
    result(QString("Window, %1 photos: longest event-loop gap, run (%2 s)")
               .arg(count)
               .arg(runSeconds, 0, 'f', 1),
           QString::asprintf("%.1f ms", runGap), "≤ 50 ms", runGap <= 50);
    result(QString("Window, %1 photos listed: resident memory").arg(many),
           QString::asprintf("%.0f MB", resident), "< 200 MB", resident < 200);
    if (!startUp.isEmpty()) {
        const double median = startUp.at(startUp.size() / 2);
        result(QString("velto-studio start to shown window (warm, %1 starts)").arg(startUp.size()),
               QString::asprintf("%.2f s (%.2f – %.2f)", median, startUp.first(), startUp.last()),
               "< 0.5 s", median < 0.5);
    }
    return 0;
}

#include "progress_display.h"

#include "cli_support.h"

#include <cstdio>
#include <unistd.h>

namespace velto::cli {
namespace {

// A stage as the progress lines name it; a file the run was stopped before is "skipped",
// as the results call it.
QString stageWord(FileProcessStatus status)
{
    switch (status) {
    case FileProcessStatus::queued:
        return QStringLiteral("queued");
    case FileProcessStatus::converting:
        return QStringLiteral("converting");
    case FileProcessStatus::writing:
        return QStringLiteral("writing");
    case FileProcessStatus::done:
        return QStringLiteral("done");
    case FileProcessStatus::failed:
        return QStringLiteral("failed");
    case FileProcessStatus::skipped:
    case FileProcessStatus::cancelled:
        break;
    }
    return QStringLiteral("skipped");
}

} // namespace

ProgressDisplay::ProgressDisplay(int total) : m_terminal(isatty(STDERR_FILENO)), m_total(total) {}

void ProgressDisplay::report(const FileModel& file, const FileProgress& progress)
{
    QString line = QStringLiteral("%1: %2 %3%")
                       .arg(file.name(), stageWord(progress.status()))
                       .arg(progress.percent(), 0, 'f', 0);
    if (progress.message())
        line += QStringLiteral(" (%1)").arg(*progress.message());
    if (!m_terminal) {
        printError(line + u'\n');
        return;
    }
    m_current = line;
    redraw();
}

void ProgressDisplay::finished(int done, int total)
{
    m_done = done;
    m_total = total;
    if (m_terminal)
        redraw();
}

void ProgressDisplay::redraw()
{
    constexpr int kWidth = 30;
    const int filled = m_total > 0 ? kWidth * m_done / m_total : kWidth;
    const QString bar = QString(filled, u'#') + QString(kWidth - filled, u'-');
    printError(QStringLiteral("\r\x1b[2K[%1] %2/%3  %4")
                   .arg(bar)
                   .arg(m_done)
                   .arg(m_total)
                   .arg(m_current.left(60)));
}

void ProgressDisplay::close()
{
    if (m_terminal)
        printError(QStringLiteral("\n"));
}

} // namespace velto::cli

#pragma once

#include "photos/file_model.h"
#include "run/process_status.h"

#include <QString>

namespace velto::cli {

// Per-file progress on standard error: a bar redrawn in place on a terminal, one plain
// line per report otherwise (logs, pipes, CI).
class ProgressDisplay {
public:
    explicit ProgressDisplay(int total);

    void report(const FileModel& file, const FileProgress& progress);
    void finished(int done, int total);
    // Ends the bar's line.
    void close();

private:
    void redraw();

    bool m_terminal;
    int m_total;
    int m_done = 0;
    QString m_current;
};

} // namespace velto::cli

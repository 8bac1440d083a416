#pragma once

#include "run/run_cancellation.h"

#include <QObject>

class QSocketNotifier;

namespace velto::cli {

// Turns SIGINT and SIGTERM into a cancellation of the run while it exists: the first signal
// cancels it (the run then stops in order and the command still reports), a second one
// ends the program at once with status 128 + the signal's number.
class SignalCancellation : public QObject {
    Q_OBJECT

public:
    explicit SignalCancellation(RunCancellation& cancellation);
    // Puts the default handlers back.
    ~SignalCancellation() override;

    // The signal that cancelled the run, or 0.
    int signalNumber() const;

private:
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace velto::cli

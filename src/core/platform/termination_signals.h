#pragma once

#include <QObject>

class QSocketNotifier;

namespace velto {

// Turns SIGINT, SIGTERM and SIGHUP into `received` on the event loop while it exists, so a
// program stops its work in order when it is interrupted, told to end, or its terminal or
// session closes: the first signal is delivered, a second one ends the program at once with
// status 128 + its number. The default handlers come back at its end. One at a time.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    // The signal received first, or 0.
    int signalNumber() const;

signals:
    void received(int signalNumber);

private:
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace velto

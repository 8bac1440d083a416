#pragma once

#include <QObject>

#include <stdexcept>

namespace velto {

// Asks a run to stop. Work looks at isCancelled() before it starts anything new; what is
// running when it is asked listens to cancelled() and ends the child processes it started.
class RunCancellation : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    bool isCancelled() const { return m_cancelled; }
    // The first call emits cancelled(); later calls do nothing.
    void cancel()
    {
        if (m_cancelled)
            return;
        m_cancelled = true;
        emit cancelled();
    }

signals:
    void cancelled();

private:
    bool m_cancelled = false;
};

// What a step that was stopped by a cancellation throws.
class RunCancelled : public std::runtime_error {
public:
    RunCancelled() : std::runtime_error("the run was cancelled") {}
};

} // namespace velto

#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

#include <coroutine>
#include <memory>

namespace velto {

// `co_await nextEmission(sender, &Sender::signal)` waits for the next emission of the
// signal and resumes the coroutine from the event loop right after it.
//
// QCoro's own signal awaiter connects with a queued connection and disconnects only when
// the queued call arrives; a signal emitted twice before that posts two calls, and the
// second then runs on an awaiter that is gone (seen as crashes when a process wrote and
// exited at once). Here the connection is direct and fires at most once. The coroutine is
// not resumed inside the emission itself, because it may then delete the sender (a
// QProcess that failed to start) while the sender is still running its own code. A sender
// deleted before the resumption runs takes its waiter with it: the coroutine is left
// suspended rather than resumed into an owner that is gone.
// QCoro 0.8 (Debian 12): removable with QCoro 0.9, whose signal awaiter survives a second
// pending emission (QCoro issue 167).
template <class Sender, class Signal> class NextEmission {
public:
    NextEmission(Sender* sender, Signal signal) : m_sender(sender), m_signal(signal) {}

    bool await_ready() const noexcept { return false; }

    void await_suspend(std::coroutine_handle<> waiter)
    {
        struct State {
            QMetaObject::Connection connection;
            bool fired = false;
        };
        auto state = std::make_shared<State>();
        state->connection = QObject::connect(
            m_sender, m_signal, m_sender,
            [state, waiter, sender = QPointer<QObject>(m_sender)]() {
                if (state->fired)
                    return;
                state->fired = true;
                QObject::disconnect(state->connection);
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [waiter, sender] {
                        if (sender)
                            waiter.resume();
                    },
                    Qt::QueuedConnection);
            },
            Qt::DirectConnection);
    }

    void await_resume() const noexcept {}

private:
    Sender* m_sender;
    Signal m_signal;
};

template <class Sender, class Signal>
NextEmission<Sender, Signal> nextEmission(Sender* sender, Signal signal)
{
    return NextEmission<Sender, Signal>(sender, signal);
}

// `co_await nextEventLoopTurn()` lets the event loop turn (paint, input, timers) before the
// coroutine goes on. Work whose steps finish without waiting (copying small files one
// after another) would otherwise hold the loop for all of them at once.
class NextEventLoopTurn {
public:
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiter)
    {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [waiter] { waiter.resume(); }, Qt::QueuedConnection);
    }
    void await_resume() const noexcept {}
};

inline NextEventLoopTurn nextEventLoopTurn()
{
    return {};
}

} // namespace velto

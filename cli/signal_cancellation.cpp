#include "signal_cancellation.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace velto::cli {
namespace {

// A signal handler may only do little: it notes the signal and wakes the event loop
// through a pipe; the cancellation itself happens there.
int g_wakeUp[2] = {-1, -1};
volatile std::sig_atomic_t g_received = 0;

void onSignal(int number)
{
    if (g_received != 0)
        _exit(128 + number);
    g_received = number;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_wakeUp[1], &byte, 1);
}

void handle(int number, void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(number, &action, nullptr);
}

} // namespace

SignalCancellation::SignalCancellation(RunCancellation& cancellation)
{
    if (::pipe2(g_wakeUp, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    g_received = 0;
    m_notifier = new QSocketNotifier(g_wakeUp[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [&cancellation] {
        char byte;
        while (::read(g_wakeUp[0], &byte, 1) > 0) {
        }
        cancellation.cancel();
    });
    handle(SIGINT, onSignal);
    handle(SIGTERM, onSignal);
}

SignalCancellation::~SignalCancellation()
{
    handle(SIGINT, SIG_DFL);
    handle(SIGTERM, SIG_DFL);
    delete m_notifier;
    for (int& end : g_wakeUp) {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
}

int SignalCancellation::signalNumber() const
{
    return g_received;
}

} // namespace velto::cli

#include "platform/termination_signals.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace velto {
namespace {

constexpr int kHandled[] = {SIGINT, SIGTERM, SIGHUP};

// A signal handler may only do little: it notes the signal and wakes the event loop
// through a pipe; the program reacts there.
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

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    if (::pipe2(g_wakeUp, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    g_received = 0;
    m_notifier = new QSocketNotifier(g_wakeUp[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char byte;
        while (::read(g_wakeUp[0], &byte, 1) > 0) {
        }
        emit received(g_received);
    });
    for (const int number : kHandled)
        handle(number, onSignal);
}

TerminationSignals::~TerminationSignals()
{
    for (const int number : kHandled)
        handle(number, SIG_DFL);
    delete m_notifier;
    for (int& end : g_wakeUp) {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
}

int TerminationSignals::signalNumber() const
{
    return g_received;
}

} // namespace velto

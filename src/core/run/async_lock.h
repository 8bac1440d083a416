#pragma once

#include <coroutine>
#include <deque>
#include <utility>

namespace velto {

// Permits for coroutines on one thread: at most `permits` holders at a time, waiters served
// in the order they asked. `co_await semaphore.acquire()` gives a guard that gives the
// permit back on scope exit.
class AsyncSemaphore {
public:
    class Guard {
    public:
        explicit Guard(AsyncSemaphore* semaphore) : m_semaphore(semaphore) {}
        Guard(Guard&& other) noexcept : m_semaphore(std::exchange(other.m_semaphore, nullptr)) {}
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;
        Guard& operator=(Guard&&) = delete;
        ~Guard()
        {
            if (m_semaphore)
                m_semaphore->release();
        }

    private:
        AsyncSemaphore* m_semaphore;
    };

    class Awaiter {
    public:
        explicit Awaiter(AsyncSemaphore& semaphore) : m_semaphore(semaphore) {}
        bool await_ready()
        {
            if (m_semaphore.m_free == 0)
                return false;
            --m_semaphore.m_free;
            return true;
        }
        void await_suspend(std::coroutine_handle<> waiter)
        {
            m_semaphore.m_waiters.push_back(waiter);
        }
        Guard await_resume() { return Guard(&m_semaphore); }

    private:
        AsyncSemaphore& m_semaphore;
    };

    explicit AsyncSemaphore(int permits) : m_free(permits < 1 ? 1 : permits) {}
    AsyncSemaphore(const AsyncSemaphore&) = delete;
    AsyncSemaphore& operator=(const AsyncSemaphore&) = delete;

    Awaiter acquire() { return Awaiter(*this); }

private:
    // Hands the permit straight to the next waiter, which runs until its next suspension.
    void release()
    {
        if (m_waiters.empty()) {
            ++m_free;
            return;
        }
        const std::coroutine_handle<> next = m_waiters.front();
        m_waiters.pop_front();
        next.resume();
    }

    int m_free;
    std::deque<std::coroutine_handle<>> m_waiters;
};

// One holder at a time.
class AsyncLock : public AsyncSemaphore {
public:
    AsyncLock() : AsyncSemaphore(1) {}
};

} // namespace velto

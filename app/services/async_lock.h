#pragma once

#include <coroutine>
#include <deque>
#include <utility>

namespace velto {

// A lock for coroutines on one thread: holders run one at a time, waiters get it in the
// order they asked. `co_await lock.acquire()` gives a guard that releases on scope exit.
class AsyncLock {
public:
    class Guard {
    public:
        explicit Guard(AsyncLock* lock) : m_lock(lock) {}
        Guard(Guard&& other) noexcept : m_lock(std::exchange(other.m_lock, nullptr)) {}
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;
        Guard& operator=(Guard&&) = delete;
        ~Guard()
        {
            if (m_lock)
                m_lock->release();
        }

    private:
        AsyncLock* m_lock;
    };

    class Awaiter {
    public:
        explicit Awaiter(AsyncLock& lock) : m_lock(lock) {}
        bool await_ready()
        {
            if (m_lock.m_held)
                return false;
            m_lock.m_held = true;
            return true;
        }
        void await_suspend(std::coroutine_handle<> waiter) { m_lock.m_waiters.push_back(waiter); }
        Guard await_resume() { return Guard(&m_lock); }

    private:
        AsyncLock& m_lock;
    };

    AsyncLock() = default;
    AsyncLock(const AsyncLock&) = delete;
    AsyncLock& operator=(const AsyncLock&) = delete;

    Awaiter acquire() { return Awaiter(*this); }
    bool isHeld() const { return m_held; }

private:
    // Hands the lock straight to the next waiter, which runs until its next suspension.
    void release()
    {
        if (m_waiters.empty()) {
            m_held = false;
            return;
        }
        const std::coroutine_handle<> next = m_waiters.front();
        m_waiters.pop_front();
        next.resume();
    }

    bool m_held = false;
    std::deque<std::coroutine_handle<>> m_waiters;
};

} // namespace velto

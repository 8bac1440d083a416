#pragma once

#include <QCoreApplication>
#include <QCoroTask>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace velto::testing {

// Runs the event loop until `task` has finished and returns its result, rethrowing what it
// threw. (QCoro::waitFor of a task that throws never returns: the exception stays inside
// its helper coroutine; removable with QCoro 0.10, whose waitFor rethrows.) A task that never
// finishes is caught by the test's time limit.
template <class T> T waitForTask(QCoro::Task<T> task)
{
    std::exception_ptr error;
    if constexpr (std::is_void_v<T>) {
        auto guarded = [&]() -> QCoro::Task<> {
            try {
                co_await std::move(task);
            } catch (...) {
                error = std::current_exception();
            }
        };
        QCoro::waitFor(guarded());
        if (error)
            std::rethrow_exception(error);
    } else {
        auto guarded = [&]() -> QCoro::Task<std::optional<T>> {
            try {
                co_return co_await std::move(task);
            } catch (...) {
                error = std::current_exception();
                co_return std::nullopt;
            }
        };
        std::optional<T> result = QCoro::waitFor(guarded());
        if (error)
            std::rethrow_exception(error);
        return std::move(*result);
    }
}

} // namespace velto::testing

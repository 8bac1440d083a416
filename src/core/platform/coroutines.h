#pragma once

// The tasks of this project are QCoro tasks; this header holds what they share: where the
// one compiler workaround they need is explained (the files that apply it include it), and
// how a task lets the event loop turn.
//
// GCC 12 destroys temporaries created inside a co_await expression twice (GCC bug 100611):
// `co_await run(files, Options{...})` frees the options once when the expression ends and
// again when the coroutine frame does, which shows as crashes or corrupted lists in long
// runs. Where a call takes such an argument, the task is built in a statement of its own and
// then awaited:
//
//     auto run = service.processFilesPipeline(files, {...}, std::move(callbacks));
//     results = co_await std::move(run);
//
// Removable once the oldest supported compiler is GCC 13.

#include <QCoroTask>
#include <QCoroTimer>

#include <chrono>

namespace velto {

// Lets the event loop turn once (a frame painted, a click handled) before a coroutine goes
// on: long work that must run in one thread is cut into pieces a person cannot feel.
inline QCoro::Task<> letTheEventLoopTurn()
{
    auto turn = QCoro::sleepFor(std::chrono::milliseconds(0));
    co_await std::move(turn);
}

} // namespace velto

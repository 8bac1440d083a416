#pragma once

// The tasks of this project are QCoro tasks; this header is where the one compiler
// workaround they need is explained, and the files that apply it include it.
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

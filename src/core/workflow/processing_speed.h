#pragma once

#include <optional>

namespace velto {

// The highest processing speed (files converted and written at once) offered on a machine
// with `processors` processors: twice their number, 8 when it is unknown, and never below 4
// or above 64. Every speed from 1 up to it is offered.
int concurrencyLimit(std::optional<int> processors);

// The number of processors of this machine; none when it cannot be told.
std::optional<int> processorCount();

} // namespace velto

#include "workflow/processing_speed.h"

#include <algorithm>
#include <thread>

namespace velto {

int concurrencyLimit(std::optional<int> processors)
{
    const int limit = processors && *processors > 0 ? 2 * *processors : 8;
    return std::clamp(limit, 4, 64);
}

std::optional<int> processorCount()
{
    const unsigned count = std::thread::hardware_concurrency();
    if (count == 0)
        return std::nullopt;
    return int(count);
}

} // namespace velto

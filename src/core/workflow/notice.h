#pragma once

#include <chrono>

namespace velto {

// The kind of a top banner, which decides its colour and icon.
enum class TopBannerVariant { success, info, warning, error };

// How long a banner stays when nothing else is said.
inline constexpr std::chrono::milliseconds kDefaultBannerDuration{2000};

} // namespace velto

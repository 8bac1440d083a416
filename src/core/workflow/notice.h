#pragma once

#include <QString>

#include <chrono>

namespace velto {

// The kind of a top banner, which decides its colour and icon.
enum class TopBannerVariant { success, info, warning, error };

// How long a banner stays when nothing else is said.
inline constexpr std::chrono::milliseconds kDefaultBannerDuration{2000};

// What a piece of the workflow tells the person, as a banner at the top of the window.
struct Notice {
    QString message;
    TopBannerVariant variant = TopBannerVariant::info;
    std::chrono::milliseconds duration = kDefaultBannerDuration;

    friend bool operator==(const Notice&, const Notice&) = default;
};

} // namespace velto

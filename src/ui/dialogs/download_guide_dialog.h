#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace velto {

class Platform;

// Opens the guide to download Adobe DNG Converter over `window` (inside a localization
// scope), above whatever is open there, and returns at once: a row for Adobe's page and
// one for `mirrorUrl` (absent or empty: "No link configured"), each with "Copy" and
// "Open", which hands the address to `openUrl`; and "Close". All in the reader's language,
// Adobe's page too where Adobe has one in it.
void showDownloadGuideDialog(QWidget* window, const std::optional<QString>& mirrorUrl,
                             std::function<void(const QString&)> openUrl, Platform& platform);

} // namespace velto

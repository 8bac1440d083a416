#pragma once

#include "l10n/app_localizations.h"
#include "workflow/notice.h"

#include <QString>

#include <chrono>
#include <memory>
#include <optional>

namespace velto {

class CameraSelectionSession;

// What the main screen's controller needs from the widgets that show it.
class MainScreenView {
public:
    virtual ~MainScreenView() = default;

    // Whether the screen is still shown; work that finishes later is applied only then.
    virtual bool isShown() const = 0;
    // The message set of the current language.
    virtual const AppLocalizations& localizations() const = 0;
    // A transient banner at the top of the window; returns at once.
    virtual void showTopBanner(const QString& message,
                               TopBannerVariant variant = TopBannerVariant::success,
                               std::chrono::milliseconds duration = kDefaultBannerDuration) = 0;
    // Opens the Adobe DNG Converter install dialog; returns at once.
    virtual void showDngInstallDialog() = 0;
    // Opens the converter download guide with the mirror link (absent or empty: none);
    // returns at once.
    virtual void showDownloadGuide(const std::optional<QString>& mirrorUrl) = 0;
    // Opens the camera selection dialog for one opening; returns at once.
    virtual void showCameraSelectionDialog(std::shared_ptr<CameraSelectionSession> session) = 0;
};

} // namespace velto

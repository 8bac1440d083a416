#pragma once

#include "l10n/app_localizations.h"
#include "workflow/camera_selection_session.h"
#include "workflow/main_screen_view.h"

#include <QList>

#include <memory>

namespace velto::testing {

struct ShownBanner {
    QString message;
    TopBannerVariant variant;
    std::chrono::milliseconds duration;

    friend bool operator==(const ShownBanner&, const ShownBanner&) = default;
};

// A main screen without widgets: records banners and dialogs, speaks English unless told.
class FakeMainScreenView : public MainScreenView {
public:
    bool isShown() const override { return shown; }
    const AppLocalizations& localizations() const override { return *messages; }
    void showTopBanner(const QString& message, TopBannerVariant variant,
                       std::chrono::milliseconds duration) override
    {
        banners.append({message, variant, duration});
    }
    void showDngInstallDialog() override { ++installDialogs; }
    void showDownloadGuide(const std::optional<QString>& mirrorUrl) override
    {
        downloadGuides << mirrorUrl;
    }
    void showCameraSelectionDialog(std::shared_ptr<CameraSelectionSession> session) override
    {
        cameraDialog = std::move(session);
    }

    QStringList messagesShown() const
    {
        QStringList texts;
        for (const ShownBanner& banner : banners)
            texts << banner.message;
        return texts;
    }

    bool shown = true;
    std::unique_ptr<AppLocalizations> messages = lookupAppLocalizations(AppLocale("en"));
    QList<ShownBanner> banners;
    int installDialogs = 0;
    QList<std::optional<QString>> downloadGuides;
    std::shared_ptr<CameraSelectionSession> cameraDialog;
};

} // namespace velto::testing

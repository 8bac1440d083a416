#pragma once

#include "components/modern_sidebar.h"
#include "l10n/app_locale.h"
#include "platform/platform.h"
#include "screens/main_screen_view.h"
#include "services/core_services.h"

#include <QWidget>

#include <functional>
#include <optional>

class QStackedWidget;

namespace velto {

class MainScreenState;
class TopBannerHost;

// The window's content: the sidebar and the page of the selected entry. It renders the
// main screen state and is the view through which that state shows banners and dialogs.
class MainScreen : public QWidget, public MainScreenView {
    Q_OBJECT

public:
    // `parent` must be inside a localization scope. The screen holds the application's
    // services over the platform's preference store. The state's start-up work runs right
    // after the first frame.
    MainScreen(Platform& platform, LocaleChanged onLocaleChanged, QWidget* parent);
    ~MainScreen() override;

    MainScreenState& state() const { return *m_state; }

    bool isShown() const override { return !m_closing; }
    const AppLocalizations& localizations() const override;
    void showTopBanner(const QString& message, TopBannerVariant variant,
                       std::chrono::milliseconds duration) override;
    void showDngInstallDialog() override;
    void showDownloadGuide(const std::optional<QString>& mirrorUrl) override;
    void showCameraSelectionDialog(std::shared_ptr<CameraSelectionSession> session) override;

private:
    void render();
    QList<NavigationItem> localizedNavigationItems() const;

    bool m_closing = false;
    // Declared first: the state below works with them until it is gone.
    std::unique_ptr<PreferenceStore> m_missingStore;
    std::unique_ptr<CoreServices> m_services;
    MainScreenState* m_state;
    TopBannerHost* m_banners;
    ModernSidebar* m_sidebar;
    QStackedWidget* m_pages;
    QStackedWidget* m_firstPage;
};

} // namespace velto

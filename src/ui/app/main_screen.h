#pragma once

#include "l10n/app_locale.h"
#include "workflow/main_screen_view.h"
#include "workflow/navigation_item.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QStackedWidget;

namespace velto {

class CoreServices;
class DngInstallDialog;
class MainScreenState;
class Platform;
class ModernSidebar;
class TopBannerHost;

// The window's content: the sidebar and the page of the selected entry. It renders the
// main screen state and is the view through which that state shows banners and dialogs.
class MainScreen : public QWidget, public MainScreenView {
    Q_OBJECT

public:
    // Shows `state` (and is its view until destroyed); `services` serve the pages that
    // change settings or look for the converter, `platform` the clipboard and pickers of
    // the pages. `parent` must be inside a localization scope.
    MainScreen(MainScreenState& state, CoreServices& services, Platform& platform,
               LocaleChanged onLocaleChanged, QWidget* parent);
    ~MainScreen() override;

    MainScreenState& state() const { return m_state; }

    bool isShown() const override { return !m_closing; }
    const AppLocalizations& localizations() const override;
    void showTopBanner(const QString& message, TopBannerVariant variant,
                       std::chrono::milliseconds duration) override;
    void showDngInstallDialog() override;
    void showDownloadGuide(const std::optional<QString>& mirrorUrl) override;
    void showCameraSelectionDialog(std::shared_ptr<CameraSelectionSession> session) override;

private:
    void renderNavigation();
    void renderFirstPage();
    QList<NavigationItem> localizedNavigationItems() const;

    bool m_closing = false;
    MainScreenState& m_state;
    Platform& m_platform;
    // The install dialog while it is open: it never opens twice over itself.
    QPointer<DngInstallDialog> m_installDialog;
    TopBannerHost* m_banners;
    ModernSidebar* m_sidebar;
    QStackedWidget* m_pages;
    QStackedWidget* m_firstPage;
};

} // namespace velto

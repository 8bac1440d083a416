#include "app/main_screen.h"

#include "core_services.h"
#include "dialogs/camera_selection_dialog.h"
#include "dialogs/dng_install_dialog.h"
#include "dialogs/download_guide_dialog.h"
#include "l10n/localization_scope.h"
#include "pages/about/about_screen.h"
#include "pages/feedback/feedback_screen.h"
#include "pages/files/file_drop_target.h"
#include "pages/files/file_processing_area.h"
#include "pages/files/file_selection_page.h"
#include "pages/settings/settings_screen.h"
#include "pages/support/support_screen.h"
#include "widgets/modern_sidebar.h"
#include "widgets/top_banner.h"
#include "workflow/main_screen_state.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QStackedWidget>

namespace velto {

MainScreen::MainScreen(MainScreenState& state, CoreServices& services, Platform& platform,
                       LocaleChanged onLocaleChanged, QWidget* parent)
    : QWidget(parent), m_state(state), m_platform(platform)
{
    setObjectName(QStringLiteral("mainScreen"));
    setAttribute(Qt::WA_StyledBackground);
    m_banners = new TopBannerHost(this);

    m_sidebar = new ModernSidebar(this);
    auto* separator = new QFrame(this);
    separator->setObjectName(QStringLiteral("sidebarSeparator"));
    separator->setFixedWidth(1);

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("pages"));
    m_firstPage = new QStackedWidget(m_pages);
    m_firstPage->setObjectName(QStringLiteral("cameraProfileMatchingPage"));
    m_firstPage->addWidget(new FileSelectionPage(m_state, m_firstPage));
    m_firstPage->addWidget(
        new FileProcessingArea(m_state, services.settings, platform, m_firstPage));
    m_pages->addWidget(m_firstPage);
    // Photos and folders dragged from a file manager join the list as if picked.
    new FileDropTarget(
        m_firstPage, [this] { return !m_state.isProcessing(); },
        [this](const QStringList& paths) { m_state.addPaths(paths); });
    m_pages->addWidget(new SettingsScreen(m_state, services.settings, services.dngConverterResolver,
                                          platform, std::move(onLocaleChanged), m_pages));
    // Links of the information pages open quietly: a failure shows nothing.
    const auto openLink = [this](const QString& url) {
        m_state.openLinkQuietly(url);
    };
    m_pages->addWidget(new SupportScreen(openLink, m_pages));
    m_pages->addWidget(new FeedbackScreen(platform, openLink, m_pages));
    m_pages->addWidget(new AboutScreen(platform, openLink, m_pages));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_sidebar);
    layout->addWidget(separator);
    layout->addWidget(m_pages, 1);

    connect(m_sidebar, &ModernSidebar::itemTapped, &m_state, &MainScreenState::tapNavigationItem);
    connect(&m_state, &MainScreenState::navigationChanged, this, &MainScreen::renderNavigation);
    // Only a change between no files and some switches the first page; per-file changes
    // are the table's.
    const FileTableModel& table = m_state.fileTable();
    connect(&table, &FileTableModel::rowsInserted, this, &MainScreen::renderFirstPage);
    connect(&table, &FileTableModel::rowsRemoved, this, &MainScreen::renderFirstPage);
    connect(&table, &FileTableModel::modelReset, this, &MainScreen::renderFirstPage);
    connect(&LocalizationScope::of(this), &LocalizationScope::changed, this,
            &MainScreen::renderNavigation);
    renderNavigation();
    renderFirstPage();
    m_state.setView(this);
}

MainScreen::~MainScreen()
{
    m_closing = true;
    if (m_state.view() == this)
        m_state.setView(nullptr);
}

const AppLocalizations& MainScreen::localizations() const
{
    return AppLocalizations::of(this);
}

QList<NavigationItem> MainScreen::localizedNavigationItems() const
{
    const AppLocalizations& l10n = localizations();
    const QStringList labels{l10n.navCameraProfileMatching(), l10n.navSettings(), l10n.navSupport(),
                             l10n.navFeedback(), l10n.navAbout()};
    QList<NavigationItem> items = m_state.navigationItems();
    for (int i = 0; i < items.size(); ++i)
        items[i].label = labels.value(i);
    return items;
}

void MainScreen::renderNavigation()
{
    m_sidebar->setItems(localizedNavigationItems());
    m_pages->setCurrentIndex(m_state.selectedNavigationIndex());
}

void MainScreen::renderFirstPage()
{
    m_firstPage->setCurrentIndex(m_state.files().isEmpty() ? 0 : 1);
}

void MainScreen::showTopBanner(const QString& message, TopBannerVariant variant,
                               std::chrono::milliseconds duration)
{
    m_banners->show(message, variant, duration);
}

void MainScreen::showDngInstallDialog()
{
    // A detection from inside the open dialog may ask for it again.
    if (m_installDialog)
        return;
    m_installDialog = DngInstallDialog::open(this, m_state);
}

void MainScreen::showDownloadGuide(const std::optional<QString>& mirrorUrl)
{
    showDownloadGuideDialog(
        this, mirrorUrl, [this](const QString& url) { m_state.launchExternalUrl(url); },
        m_platform);
}

void MainScreen::showCameraSelectionDialog(std::shared_ptr<CameraSelectionSession> session)
{
    CameraSelectionDialog::open(this, std::move(session), m_state);
}

} // namespace velto

/*
 * Builds the window content: a sidebar, a one-pixel separator and a stack of pages, and redraws
 * them from MainScreenState whenever the state or the localization scope signals a change. The
 * constructor builds the services over the platform's preference store, or over an
 * UnavailablePreferenceStore when the platform throws. The first page is itself a stack that
 * switches between file selection and the file list. The state's initState is queued to run after
 * construction, and the state reaches banners and dialogs through the MainScreenView overrides
 * below.
 */
#include "screens/main_screen.h"

#include "components/modern_sidebar.h"
#include "components/top_banner.h"
#include "l10n/localization_scope.h"
#include "platform/debug_log.h"
#include "screens/file_selection_page.h"
#include "screens/main_screen_state.h"
#include "screens/placeholder_page.h"
#include "screens/placeholder_pages.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTimer>

namespace velto {

MainScreen::MainScreen(Platform& platform, LocaleChanged onLocaleChanged, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("mainScreen"));
    setAttribute(Qt::WA_StyledBackground);
    PreferenceStore* store = nullptr;
    try {
        // A throw here sends construction to the catch below; m_missingStore then owns the
        // replacement store, because the services only hold a reference to it.
        store = &platform.preferences();
    } catch (const std::exception&) {
        // Without a store every setting reads as failed; the app still runs on defaults.
        m_missingStore = std::make_unique<UnavailablePreferenceStore>();
        store = m_missingStore.get();
    }
    m_services = std::make_unique<CoreServices>(*store);
    // The state is a Qt child of the screen, but the destructor deletes it explicitly so it goes
    // before the member services it uses.
    m_state = new MainScreenState(platform, *m_services, *this, this);
    m_banners = new TopBannerHost(this);

    m_sidebar = new ModernSidebar(this);
    auto* separator = new QFrame(this);
    separator->setFixedWidth(1);
    separator->setStyleSheet(QStringLiteral("background: #E2E8F0;"));

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("pages"));
    // This nested stack is index 0 of m_pages; render shows its page 0 (file selection) when there
    // are no files and page 1 (the file list) otherwise.
    m_firstPage = new QStackedWidget(m_pages);
    m_firstPage->addWidget(new FileSelectionPage(*m_state, m_firstPage));
    m_firstPage->addWidget(new FileListPage(*m_state, m_firstPage));
    m_pages->addWidget(m_firstPage);
    // The order of these pages matches the label order in localizedNavigationItems, so
    // selectedNavigationIndex 2, for example, shows the support title page.
    m_pages->addWidget(new PlaceholderPage(platform, std::move(onLocaleChanged), m_pages));
    m_pages->addWidget(
        new TitlePage([](const AppLocalizations& l10n) { return l10n.navSupport(); }, m_pages));
    m_pages->addWidget(
        new TitlePage([](const AppLocalizations& l10n) { return l10n.navFeedback(); }, m_pages));
    m_pages->addWidget(
        new TitlePage([](const AppLocalizations& l10n) { return l10n.navAbout(); }, m_pages));
    // Five pages were added, so they are named page0 through page4.
    for (int i = 0; i < m_pages->count(); ++i)
        m_pages->widget(i)->setObjectName(QStringLiteral("page%1").arg(i));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_sidebar);
    layout->addWidget(separator);
    // Stretch factor 1 gives the pages all width left over by the sidebar and separator.
    layout->addWidget(m_pages, 1);

    connect(m_sidebar, &ModernSidebar::itemTapped, m_state, &MainScreenState::tapNavigationItem);
    connect(m_state, &MainScreenState::changed, this, &MainScreen::render);
    connect(&LocalizationScope::of(this), &LocalizationScope::changed, this, &MainScreen::render);
    // Renders once now so the sidebar and pages are filled before any signal arrives.
    render();
    // A zero delay queues initState on the event loop, so it runs only after this constructor has
    // returned.
    QTimer::singleShot(0, m_state, &MainScreenState::initState);
}

MainScreen::~MainScreen()
{
    // isShown returns false from here on, so the state can tell during its deletion that the view
    // is going away.
    m_closing = true;
    // The state works with the services: it goes before them.
    delete m_state;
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
    // Labels are matched by position; an item beyond the fifth gets an empty label, because
    // QStringList::value returns a default QString when out of range.
    QList<NavigationItem> items = m_state->navigationItems();
    for (int i = 0; i < items.size(); ++i)
        items[i].label = labels.value(i);
    return items;
}

void MainScreen::render()
{
    m_sidebar->setItems(localizedNavigationItems());
    m_pages->setCurrentIndex(m_state->selectedNavigationIndex());
    // Re-evaluated on every render, so adding the first file or removing the last flips between
    // the two first pages.
    m_firstPage->setCurrentIndex(m_state->files().isEmpty() ? 0 : 1);
}

void MainScreen::showTopBanner(const QString& message, TopBannerVariant variant,
                               std::chrono::milliseconds duration)
{
    m_banners->show(message, variant, duration);
}

void MainScreen::showDngInstallDialog()
{
    // The full install dialog comes with the converter dialogs; until then, a plain notice.
    auto* box = new QMessageBox(QMessageBox::Information, localizations().dngConverterNotDetected(),
                                localizations().dngInstallExplanation(), QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("dngInstallDialog"));
    // The box deletes itself when closed, and open() returns at once instead of running a local
    // event loop.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->open();
}

void MainScreen::showDownloadGuide(const std::optional<QString>& mirrorUrl)
{
    // Only logs the request; an absent mirror shows as "-".
    debugLog(QStringLiteral("Download guide requested, mirror: %1").arg(mirrorUrl.value_or("-")));
}

void MainScreen::showCameraSelectionDialog(std::shared_ptr<CameraSelectionSession>)
{
    // Only logs the request; the session is not used.
    debugLog(QStringLiteral("Camera selection dialog requested"));
}

} // namespace velto

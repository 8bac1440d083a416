#include "app/main_screen.h"

#include "core_services.h"
#include "dialogs/camera_selection_dialog.h"
#include "dialogs/dng_install_dialog.h"
#include "dialogs/download_guide_dialog.h"
#include "dialogs/run_question_dialogs.h"
#include "l10n/localization_scope.h"
#include "pages/about/about_screen.h"
#include "pages/feedback/feedback_screen.h"
#include "pages/files/file_drop_target.h"
#include "pages/files/file_processing_area.h"
#include "pages/files/file_selection_page.h"
#include "pages/settings/settings_screen.h"
#include "pages/support/support_screen.h"
#include "platform/logging.h"
#include "widgets/dimmed_overlay.h"
#include "widgets/enter_presses_buttons.h"
#include "widgets/focus_ring.h"
#include "widgets/modern_sidebar.h"
#include "widgets/shortcut_keys.h"
#include "widgets/top_banner.h"
#include "workflow/workflow.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>

namespace velto {
namespace {

// The file page's drop box and its margins: the narrowest the pages can be.
constexpr int kPagesMinimumWidth = 680;

} // namespace

MainScreen::MainScreen(Workflow& workflow, CoreServices& services, Platform& platform,
                       LocaleChanged onLocaleChanged, QWidget* parent)
    : QWidget(parent), m_workflow(workflow), m_platform(platform),
      m_navigationItems{{QStringLiteral("home"), QStringLiteral("相机色彩匹配"), true, {}},
                        {QStringLiteral("settings"), QStringLiteral("设置"), false, {}},
                        {QStringLiteral("support"), QStringLiteral("赞赏与支持"), false, {}},
                        {QStringLiteral("feedback"), QStringLiteral("交流反馈"), false, {}},
                        {QStringLiteral("about"), QStringLiteral("关于"), false, {}}}
{
    setObjectName(QStringLiteral("mainScreen"));
    setAttribute(Qt::WA_StyledBackground);
    m_banners = new TopBannerHost(this);

    m_sidebar = new ModernSidebar(this);
    // Its entries first, so that Tab comes to them before the page's controls.
    m_sidebar->setItems(localizedNavigationItems());
    auto* separator = new QFrame(this);
    separator->setObjectName(QStringLiteral("sidebarSeparator"));
    separator->setFixedWidth(1);

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("pages"));
    // A width of its own: pages whose height follows their width (the card grids) would
    // otherwise hold the window at the width it had, and it could never be made narrower.
    m_pages->setMinimumWidth(kPagesMinimumWidth);
    m_firstPage = new QStackedWidget(m_pages);
    m_firstPage->setObjectName(QStringLiteral("cameraProfileMatchingPage"));
    m_firstPage->addWidget(new FileSelectionPage(workflow, m_firstPage));
    m_area = new FileProcessingArea(workflow, services.settings, platform, m_firstPage);
    m_firstPage->addWidget(m_area);
    connect(m_area, &FileProcessingArea::cameraDialogRequested, this,
            &MainScreen::showCameraSelectionDialog);
    m_pages->addWidget(m_firstPage);
    // Photos and folders dragged from a file manager join the list as if picked.
    new FileDropTarget(
        m_firstPage, [this] { return !m_workflow.run().isProcessing(); },
        [this](const QStringList& paths) { m_workflow.intake().addPaths(paths); });
    m_pages->addWidget(new SettingsScreen(workflow, services.settings, platform,
                                          std::move(onLocaleChanged), m_pages));
    // Links of the information pages open quietly: a failure shows nothing.
    const auto openLink = [this](const QString& url) {
        m_workflow.links().openQuietly(url);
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

    connect(m_sidebar, &ModernSidebar::itemTapped, this, &MainScreen::tapNavigationItem);
    connect(this, &MainScreen::navigationChanged, this, &MainScreen::renderNavigation);
    // Only a change between no files and some switches the first page; per-file changes
    // are the table's.
    const FileTableModel& table = workflow.fileTable();
    connect(&table, &FileTableModel::rowsInserted, this, &MainScreen::renderFirstPage);
    connect(&table, &FileTableModel::rowsRemoved, this, &MainScreen::renderFirstPage);
    connect(&table, &FileTableModel::modelReset, this, &MainScreen::renderFirstPage);
    connect(&LocalizationScope::of(this), &LocalizationScope::changed, this,
            &MainScreen::renderNavigation);

    // What the workflow says and asks for.
    const auto showNotice = [this](const Notice& notice) {
        m_banners->show(notice.message, notice.variant, notice.duration);
    };
    connect(&workflow.intake(), &FileIntake::notice, this, showNotice);
    connect(&workflow.cameras(), &CameraChoice::notice, this, showNotice);
    connect(&workflow.converter(), &ConverterStatus::notice, this, showNotice);
    connect(&workflow.run(), &RunController::notice, this, showNotice);
    connect(&workflow.converter(), &ConverterStatus::installDialogRequested, this,
            &MainScreen::showDngInstallDialog);
    connect(&workflow.converter(), &ConverterStatus::downloadGuideRequested, this,
            &MainScreen::showDownloadGuide);
    m_runQuestions = std::make_unique<RunQuestionDialogs>(this);
    workflow.run().setQuestions(m_runQuestions.get());

    // The keyboard: the shortcuts here; a visible focus and Enter on any button once the
    // window is known.
    addShortcut(shortcut_keys::addPhotos(), [this] {
        if (m_workflow.run().isProcessing())
            return;
        selectNavigationItem(filesPage);
        m_workflow.intake().selectFiles();
    });
    for (const QKeySequence& keys : {shortcut_keys::start(), shortcut_keys::startOnKeypad()}) {
        addShortcut(keys, [this] {
            if (selectedNavigationIndex() == filesPage)
                m_area->start();
        });
    }
    addShortcut(shortcut_keys::settings(), [this] { selectNavigationItem(settingsPage); });

    renderNavigation();
    renderFirstPage();
}

MainScreen::~MainScreen()
{
    m_workflow.run().setQuestions(nullptr);
}

int MainScreen::selectedNavigationIndex() const
{
    for (int i = 0; i < m_navigationItems.size(); ++i) {
        if (m_navigationItems.at(i).isSelected)
            return i;
    }
    return 0;
}

void MainScreen::tapNavigationItem(int index)
{
    if (index < 0 || index >= m_navigationItems.size())
        return;
    qCDebug(logApp).noquote() << QStringLiteral("Sidebar tapped: index=%1 label=%2")
                                     .arg(index)
                                     .arg(m_navigationItems.at(index).label);
    // After the next frame, so the tap's own feedback is drawn first.
    QTimer::singleShot(0, this, [this, index] { selectNavigationItem(index); });
}

void MainScreen::selectNavigationItem(int index)
{
    if (index < 0 || index >= m_navigationItems.size())
        return;
    for (int i = 0; i < m_navigationItems.size(); ++i)
        m_navigationItems[i].isSelected = i == index;
    emit navigationChanged();
    qCDebug(logApp).noquote()
        << QStringLiteral("Selected index now: %1").arg(selectedNavigationIndex());
}

QList<NavigationItem> MainScreen::localizedNavigationItems() const
{
    const AppLocalizations& l10n = AppLocalizations::of(this);
    const QStringList labels{l10n.navCameraProfileMatching(), l10n.navSettings(), l10n.navSupport(),
                             l10n.navFeedback(), l10n.navAbout()};
    QList<NavigationItem> items = m_navigationItems;
    for (int i = 0; i < items.size(); ++i)
        items[i].label = labels.value(i);
    items[settingsPage].toolTip =
        shortcut_keys::labelWithKeys(l10n, items[settingsPage].label, shortcut_keys::settings());
    return items;
}

void MainScreen::addShortcut(const QKeySequence& keys, std::function<void()> action)
{
    auto* shortcut = new QShortcut(keys, this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, action = std::move(action)] {
        if (!dialogIsOpen())
            action();
    });
}

void MainScreen::showEvent(QShowEvent* event)
{
    // Over the whole window, as some dialogs open over it rather than over this screen.
    if (!m_keyboardHelpers) {
        m_keyboardHelpers = true;
        window()->installEventFilter(this);
        for (QObject* helper : {static_cast<QObject*>(new FocusRing(window())),
                                static_cast<QObject*>(new EnterPressesButtons(window()))})
            connect(this, &QObject::destroyed, helper, &QObject::deleteLater);
    }
    QWidget::showEvent(event);
}

bool MainScreen::dialogIsOpen() const
{
    const auto overlays = window()->findChildren<DimmedOverlay*>();
    return std::any_of(overlays.begin(), overlays.end(),
                       [](const DimmedOverlay* overlay) { return overlay->isVisible(); });
}

bool MainScreen::eventFilter(QObject* watched, QEvent* event)
{
    // Escape reaches the window only when nothing focused used it (a dialog closes with it
    // first), also when nothing has the focus.
    if (watched == window() && event->type() == QEvent::KeyPress &&
        QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()) == shortcut_keys::stop() &&
        m_workflow.run().isProcessing()) {
        stopAfterConfirmation();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QCoro::Task<> MainScreen::stopAfterConfirmation()
{
    if (std::exchange(m_confirmingStop, true))
        co_return;
    QPointer<MainScreen> self(this);
    const bool stop = co_await m_runQuestions->confirmStop();
    if (!self)
        co_return;
    m_confirmingStop = false;
    if (stop && m_workflow.run().isProcessing())
        m_workflow.run().cancelProcessing();
}

void MainScreen::renderNavigation()
{
    m_sidebar->setItems(localizedNavigationItems());
    m_pages->setCurrentIndex(selectedNavigationIndex());
}

void MainScreen::renderFirstPage()
{
    m_firstPage->setCurrentIndex(m_workflow.fileTable().isEmpty() ? 0 : 1);
}

void MainScreen::showDngInstallDialog()
{
    // A detection from inside the open dialog may ask for it again.
    if (m_installDialog)
        return;
    m_installDialog =
        DngInstallDialog::open(this, m_workflow, [this] { selectNavigationItem(settingsPage); });
}

void MainScreen::showDownloadGuide()
{
    showDownloadGuideDialog(
        this, m_workflow.converter().mirrorUrl(),
        [this](const QString& url) { m_workflow.links().open(url); }, m_platform);
}

void MainScreen::showCameraSelectionDialog(std::optional<int> fileIndex)
{
    CameraSelectionDialog::open(this, m_workflow.cameras(), fileIndex);
}

} // namespace velto

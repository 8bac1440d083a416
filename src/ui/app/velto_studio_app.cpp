#include "app/velto_studio_app.h"

#include "app/main_screen.h"
#include "app/run_progress_mirror.h"
#include "core_services.h"
#include "l10n/app_localizations.h"
#include "l10n/locale_resolution.h"
#include "l10n/localization_scope.h"
#include "l10n/qt_translations.h"
#include "platform/logging.h"
#include "style/app_theme.h"
#include "workflow/workflow.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QMainWindow>
#include <QTimer>

namespace velto {

std::optional<QRectF> initialWindowFrame(const WindowInfo& info)
{
    if (!info.screenVisibleFrame)
        return std::nullopt;
    const QRectF& visible = *info.screenVisibleFrame;
    const QSizeF size(std::max(kMinimumWindowSize.width(),
                               std::min(kPreferredWindowSize.width(), visible.width())),
                      std::max(kMinimumWindowSize.height(),
                               std::min(kPreferredWindowSize.height(), visible.height())));
    return QRectF((visible.width() - size.width()) / 2, (visible.height() - size.height()) / 2,
                  size.width(), size.height());
}

QStringList systemUiLanguages()
{
    return QLocale::system().uiLanguages();
}

namespace {

PreferenceStore* platformStore(Platform& platform)
{
    try {
        return &platform.preferences();
    } catch (const std::exception& error) {
        qCDebug(logApp).noquote() << QStringLiteral("No preference store: %1").arg(error.what());
        return nullptr;
    }
}

} // namespace

VeltoStudioApp::VeltoStudioApp(Platform& platform, QMainWindow& window,
                               SystemLanguages systemLanguages)
    : QObject(&window), m_platform(platform), m_window(window),
      m_systemLanguages(std::move(systemLanguages)),
      m_qtTranslations(std::make_unique<QtTranslations>())
{
    PreferenceStore* store = platformStore(platform);
    if (!store) {
        m_missingStore = std::make_unique<UnavailablePreferenceStore>();
        store = m_missingStore.get();
    }
    m_services = std::make_unique<CoreServices>(*store);
    rebuild();
    m_workflow =
        std::make_unique<Workflow>(platform, *m_services, [this]() -> const AppLocalizations& {
            return m_scope->localizations();
        });
    m_screen = new MainScreen(
        *m_workflow, *m_services, platform,
        [this](std::optional<AppLocale> locale) { setLocale(std::move(locale)); }, &window);
    window.setCentralWidget(m_screen);
    new RunProgressMirror(
        m_workflow->run(), platform, window, [this] { return applicationTitle(); },
        std::chrono::seconds(10), this);
    // Right after the first frame: start-up work, then the stored language.
    QTimer::singleShot(0, this, [this] { m_workflow->start(); });
    QTimer::singleShot(0, this, &VeltoStudioApp::initLocale);
}

void VeltoStudioApp::openPaths(const QStringList& paths)
{
    if (!paths.isEmpty()) {
        m_screen->selectNavigationItem(MainScreen::filesPage);
        m_workflow->intake().addPaths(paths);
    }
    m_window.raise();
    m_window.activateWindow();
}

void VeltoStudioApp::quitInOrder()
{
    RunController& run = m_workflow->run();
    if (!run.isProcessing()) {
        QCoreApplication::quit();
        return;
    }
    connect(&run, &RunController::processingChanged, this, [&run] {
        if (!run.isProcessing())
            QCoreApplication::quit();
    });
    run.cancelProcessing();
}

MainScreen& VeltoStudioApp::screen() const
{
    return *m_screen;
}

VeltoStudioApp::~VeltoStudioApp()
{
    // The screen shows the workflow and works through it: it goes first.
    delete m_screen;
}

QString VeltoStudioApp::applicationTitle() const
{
    return m_scope->localizations().appTitle();
}

void VeltoStudioApp::setLocale(std::optional<AppLocale> locale)
{
    m_locale = std::move(locale);
    rebuild();
}

void VeltoStudioApp::initLocale()
{
    // Whatever fails here, the application simply keeps following the system.
    try {
        const QString stored = m_services->settings.getLocaleOverride();
        setLocale(mapOverrideToLocale(stored));
    } catch (const std::exception&) {
    }
}

void VeltoStudioApp::rebuild()
{
    const QList<AppLocale> preferred =
        m_locale ? QList<AppLocale>{*m_locale} : parseLanguageTags(m_systemLanguages());
    m_activeLocale = resolveLocale(preferred, AppLocalizations::supportedLocales());
    m_qtTranslations->apply(m_activeLocale);
    auto localizations = AppLocalizations::delegate.load(m_activeLocale);
    if (m_scope)
        m_scope->setLocalizations(std::move(localizations));
    else
        m_scope = new LocalizationScope(std::move(localizations), &m_window);

    // The window title never follows the language.
    try {
        m_platform.windowGeometry().setTitle(kWindowTitle);
    } catch (const std::exception& error) {
        qCDebug(logApp).noquote()
            << QStringLiteral("Cannot set the window title: %1").arg(error.what());
    }
    emit rebuilt();
}

VeltoStudioApp* runApp(Platform& platform, QMainWindow& window, SystemLanguages systemLanguages,
                       QStringList paths)
{
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
        AppTheme::applyLight(*application);
    window.setWindowIcon(QIcon(QStringLiteral(":/assets/icons/proposals/aperture-info.brand.svg")));
    // Each step on its own: one that fails leaves the others to be done.
    const auto step = [&platform](const char* what, const auto& action) {
        try {
            action(platform.windowGeometry());
        } catch (const std::exception& error) {
            qCDebug(logApp).noquote()
                << QStringLiteral("Cannot set the window's %1: %2").arg(what, error.what());
        }
    };
    step("title", [](WindowGeometry& geometry) { geometry.setTitle(kWindowTitle); });
    step("minimum size",
         [](WindowGeometry& geometry) { geometry.setMinimumSize(kMinimumWindowSize); });
    step("maximum size", [](WindowGeometry& geometry) { geometry.setMaximumSize(std::nullopt); });
    step("frame", [](WindowGeometry& geometry) {
        if (const auto frame = initialWindowFrame(geometry.windowInfo()))
            geometry.setFrame(*frame);
    });
    auto* app = new VeltoStudioApp(platform, window, std::move(systemLanguages));
    if (!paths.isEmpty()) {
        // After the start-up work queued by the root.
        QTimer::singleShot(0, app, [app, paths] { app->openPaths(paths); });
    }
    return app;
}

} // namespace velto

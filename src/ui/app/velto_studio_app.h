#pragma once

#include "l10n/app_locale.h"
#include "platform/platform.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

#include <functional>
#include <optional>

class QMainWindow;

namespace velto {

class CoreServices;
class LocalizationScope;
class MainScreen;
class Workflow;
class QtTranslations;

inline const QString kWindowTitle = QStringLiteral("Velto Studio");
// Small enough for a 1366 × 768 laptop with a panel, and at 200 % for 2560 × 1600.
inline const QSizeF kMinimumWindowSize(960, 600);
// The size of the first frame where the screen has room for it.
inline const QSizeF kPreferredWindowSize(1280, 800);

// The first frame: the preferred size, or the visible frame of the window's screen where
// that is smaller (never below the minimum), centred in it; the screen's own origin is
// deliberately not added and nothing is rounded. None when no screen is known.
std::optional<QRectF> initialWindowFrame(const WindowInfo& info);

// The user's preferred languages as BCP 47 tags, best first.
using SystemLanguages = std::function<QStringList()>;
QStringList systemUiLanguages();

// The application root: owns the services and the workflow, holds the chosen language and
// renders the main screen in it.
class VeltoStudioApp : public QObject {
    Q_OBJECT

public:
    // Builds the first frame in the system's language at once; the stored language is
    // read after that, from the event loop.
    VeltoStudioApp(Platform& platform, QMainWindow& window,
                   SystemLanguages systemLanguages = systemUiLanguages);
    ~VeltoStudioApp() override;

    Workflow& workflow() const { return *m_workflow; }
    MainScreen& screen() const;
    CoreServices& services() const { return *m_services; }

    // The language the user chose; none means the system's languages decide.
    const std::optional<AppLocale>& locale() const { return m_locale; }
    // One of the supported locales: the one whose texts are shown.
    const AppLocale& activeLocale() const { return m_activeLocale; }
    // The application's title in the active language (the window title stays fixed).
    QString applicationTitle() const;

    // Applies a language choice that the caller has already stored, re-rendering every
    // text at once.
    void setLocale(std::optional<AppLocale> locale);

    // Photos and folders opened with the application (its command line, or a later start
    // that handed them over): added as if dropped, on the file page, the window brought
    // to the front.
    void openPaths(const QStringList& paths);

    // Ends the application as at logout, for a program told to stop (a signal): a run
    // under way is stopped in order first (its files reported, its ExifTools gone), then
    // the event loop ends.
    void quitInOrder();

signals:
    void rebuilt();

private:
    void initLocale();
    void rebuild();

    Platform& m_platform;
    QMainWindow& m_window;
    // Without a store every setting reads as failed; the app still runs on defaults.
    std::unique_ptr<PreferenceStore> m_missingStore;
    std::unique_ptr<CoreServices> m_services;
    std::unique_ptr<Workflow> m_workflow;
    QPointer<MainScreen> m_screen;
    SystemLanguages m_systemLanguages;
    std::optional<AppLocale> m_locale;
    AppLocale m_activeLocale;
    LocalizationScope* m_scope = nullptr;
    std::unique_ptr<QtTranslations> m_qtTranslations;
};

// The application's entry: fixes the window's title, size limits and first frame, then
// shows the root in `window`, which owns it.
// `paths` are opened once start-up work is done.
VeltoStudioApp* runApp(Platform& platform, QMainWindow& window,
                       SystemLanguages systemLanguages = systemUiLanguages, QStringList paths = {});

} // namespace velto

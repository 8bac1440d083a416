#pragma once

#include "l10n/app_locale.h"
#include "widgets/navigation_item.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#ifndef Q_MOC_RUN
#include <QCoroTask>
#endif

#include <functional>
#include <memory>
#include <optional>

class QKeySequence;
class QStackedWidget;

namespace velto {

class CoreServices;
class DngInstallDialog;
class FileProcessingArea;
class ModernSidebar;
class Platform;
class TopBannerHost;
class RunQuestionDialogs;
class Workflow;

// The window's content: the sidebar and the page of the selected entry. It shows the
// workflow's notices as banners and opens the dialogs the workflow asks for.
class MainScreen : public QWidget {
    Q_OBJECT

public:
    // The sidebar's entries, in order.
    enum Page { filesPage, settingsPage, supportPage, feedbackPage, aboutPage };

    // Shows `workflow`; `services` serve the pages that change settings, `platform` the
    // clipboard and pickers of the pages. `parent` must be inside a localization scope.
    MainScreen(Workflow& workflow, CoreServices& services, Platform& platform,
               LocaleChanged onLocaleChanged, QWidget* parent);

    // The workflow outlives the screen: its run stops asking through it.
    ~MainScreen() override;

    Workflow& workflow() const { return m_workflow; }

    // The sidebar's entries with their stored (Simplified Chinese) labels.
    const QList<NavigationItem>& navigationItems() const { return m_navigationItems; }
    int selectedNavigationIndex() const;
    // A tap on entry `index`; the page changes right after the next frame.
    void tapNavigationItem(int index);
    // Selects entry `index` now; out-of-range indexes are ignored.
    void selectNavigationItem(int index);

    void showDngInstallDialog();
    void showDownloadGuide();
    // The camera dialog for one row, or for all files.
    void showCameraSelectionDialog(std::optional<int> fileIndex = std::nullopt);

signals:
    void navigationChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // `keys` anywhere in the window do `action`, unless a dialog over the window has the
    // keyboard.
    void addShortcut(const QKeySequence& keys, std::function<void()> action);
    bool dialogIsOpen() const;
    QCoro::Task<> stopAfterConfirmation();
    void renderNavigation();
    void renderFirstPage();
    QList<NavigationItem> localizedNavigationItems() const;

    Workflow& m_workflow;
    Platform& m_platform;
    QList<NavigationItem> m_navigationItems;
    // The install dialog while it is open: it never opens twice over itself.
    QPointer<DngInstallDialog> m_installDialog;
    TopBannerHost* m_banners;
    ModernSidebar* m_sidebar;
    QStackedWidget* m_pages;
    QStackedWidget* m_firstPage;
    FileProcessingArea* m_area;
    // What a run asks the person, as dialogs over this screen.
    std::unique_ptr<RunQuestionDialogs> m_runQuestions;
    bool m_confirmingStop = false;
    bool m_keyboardHelpers = false;
};

} // namespace velto

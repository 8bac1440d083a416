#pragma once

#include "camera/camera_database.h"
#include "converter/converter_platform.h"
#include "converter/dng_converter_resolver.h"
#include "core_services.h"
#include "photos/file_model.h"
#include "platform/platform.h"
#include "run/process_status.h"
#include "run/run_cancellation.h"
#include "workflow/camera_selection_session.h"
#include "workflow/file_table_model.h"
#include "workflow/main_screen_view.h"
#include "workflow/navigation_item.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

#ifndef Q_MOC_RUN
#include <QCoroTask>
#endif

namespace velto {

// The main screen's shared state and the commands of the file workflow: picking files and
// reading their EXIF summaries, choosing cameras, favourites and the processing run. It
// holds no widgets: pages render it and call its commands, and it reaches them only
// through the MainScreenView attached to it; without one, nothing is shown and work that
// finishes later is not applied. Files and their progress live in the file table model,
// which says which rows each change touched; everything else has a signal of its own.
class MainScreenState : public QObject {
    Q_OBJECT

public:
    // At most this many EXIF reads run at once, whatever the number of picks.
    static constexpr int kExifReaders = 4;

    MainScreenState(Platform& platform, CoreServices& services, MainScreenView* view = nullptr,
                    QObject* parent = nullptr);
    ~MainScreenState() override;

    // The screen that shows this state, or none.
    void setView(MainScreenView* view);
    MainScreenView* view() const { return m_view; }
    // The attached screen's message set; English while none is attached.
    const AppLocalizations& localizations() const;

    // Start-up work, started without waiting for it.
    void initState();

    // Commands.
    QCoro::Task<> selectFiles();
    // Adds the photos among dropped or opened paths (folders searched through) as a pick
    // does, and says in one banner how many other items were skipped. Nothing while a run
    // is under way.
    void addPaths(const QStringList& paths);
    QCoro::Task<> processFiles();
    // Stops the run under way: no new file is started, the tools it runs are ended, and
    // the files not finished are reported skipped. Nothing when no run is going.
    void cancelProcessing();
    void applyGlobalToAll();
    void removeFile(int index);
    void clearFiles();
    void setConcurrency(int concurrency);
    void setGlobalCamera(const QString& brand, const QString& model);
    // This file's own camera, chosen now; unknown paths and indexes are ignored.
    void setFileCamera(const QString& path, const QString& brand, const QString& model);
    void setFileCameraAt(int index, const QString& brand, const QString& model);

    // The camera selection dialog, for one file (an index in the list) or for all files.
    void showCameraSelectionDialog(std::optional<int> fileIndex = std::nullopt);
    void initializeSearchData();
    void performSearch(const QString& query);
    void clearSearch();
    void setShowFavorites(bool show);

    // Adobe DNG Converter. Detection opens the install dialog the first time it finds none,
    // except at start-up where Adobe makes no converter; choosing its path picks what the
    // converter is on this system (a bundle folder or a file).
    void setConverterPlatform(ConverterPlatform platform) { m_converterPlatform = platform; }
    void detectDngConverter();
    // Whether the user chose a path, valid or not; false when the picker was cancelled.
    QCoro::Task<bool> selectDngConverterPath();
    void showDngInstallDialog();
    void showDownloadGuide();
    void loadMirrorUrls();
    QCoro::Task<> launchExternalUrl(QString url);
    void clearErrorMessage();

    // Opens a link; a failure is not reported anywhere (promotional links).
    void openLinkQuietly(const QString& url);

    // Navigation: the sidebar's entries with their stored (Simplified Chinese) labels.
    const QList<NavigationItem>& navigationItems() const { return m_navigationItems; }
    int selectedNavigationIndex() const;
    // A tap on entry `index`; the page changes right after the next frame.
    void tapNavigationItem(int index);
    // Selects entry `index` now; out-of-range indexes are ignored.
    void selectNavigationItem(int index);

    QCoro::Task<> toggleFavorite(QString brand, QString model);
    bool isFavorite(const QString& brand, const QString& model) const;

    // The 42 extensions the file dialog offers.
    static const QStringList& rawAllowedExtensions();

    // State.
    FileTableModel& fileTable() const { return *m_fileTable; }
    const QList<FileModel>& files() const { return m_fileTable->files(); }
    bool isProcessing() const { return m_isProcessing; }
    const QHash<QString, FileProgress>& fileProgress() const { return m_fileTable->progress(); }
    int concurrency() const { return m_concurrency; }
    bool isLoading() const { return m_isLoading; }
    int loadedCount() const { return m_loadedCount; }
    int totalCount() const { return m_totalCount; }
    const QString& globalBrand() const { return m_globalBrand; }
    const QString& globalModel() const { return m_globalModel; }
    const QString& searchQuery() const { return m_searchQuery; }
    bool isSearching() const { return m_isSearching; }
    const QList<CameraDatabase::BrandEntry>& filteredBrands() const { return m_filteredBrands; }
    bool showFavorites() const { return m_showFavorites; }
    const QStringList& favoriteModels() const { return m_favoriteModels; }
    DngConverterStatus dngStatus() const { return m_dngStatus; }
    const std::optional<QString>& dngPath() const { return m_dngPath; }
    const std::optional<QString>& dngVersion() const { return m_dngVersion; }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    const std::optional<QString>& mirrorUrl() const { return m_mirrorUrl; }
    bool installDialogShown() const { return m_installDialogShown; }

signals:
    void navigationChanged();
    // isLoading, loadedCount or totalCount.
    void loadingChanged();
    // Intake is idle again: every EXIF read of every pick has finished.
    void readsFinished();
    void processingChanged();
    void concurrencyChanged();
    void globalCameraChanged();
    // The search text, its result or the pane shown in the camera dialog.
    void searchChanged();
    void favoritesChanged();
    // Status, path and version of Adobe DNG Converter, or whether its dialog was shown.
    void converterChanged();
    void errorMessageChanged();
    void mirrorUrlChanged();

private:
    void initializeDefaultDirectory();
    void detectDngConverter(bool mayOpenInstallDialog);
    std::optional<QString> getDefaultDirectory() const;
    std::optional<QString> pickStartFolder();
    void loadFavoriteModels();
    void addFiles(const QStringList& paths, bool rememberFolder);
    void startExifReaders();
    QCoro::Task<> exifWorker();
    void countFinishedRead();
    bool stillShown() const;
    void setErrorMessage(std::optional<QString> message);
    // A banner, while the screen is shown.
    void showBanner(const QString& message, TopBannerVariant variant,
                    std::chrono::milliseconds duration);
    void setProcessing(bool processing);

    Platform& m_platform;
    CoreServices& m_services;
    MainScreenView* m_view;
    std::unique_ptr<AppLocalizations> m_fallbackLocalizations;
    FileTableModel* m_fileTable;

    bool m_isProcessing = false;
    int m_concurrency = 4;
    bool m_isLoading = false;
    int m_loadedCount = 0;
    int m_totalCount = 0;
    QString m_globalBrand;
    QString m_globalModel;
    QString m_searchQuery;
    bool m_isSearching = false;
    QList<CameraDatabase::BrandEntry> m_filteredBrands;
    bool m_showFavorites = false;
    QStringList m_favoriteModels;
    DngConverterStatus m_dngStatus = DngConverterStatus::unknown;
    std::optional<QString> m_dngPath;
    std::optional<QString> m_dngVersion;
    std::optional<QString> m_errorMessage;
    std::optional<QString> m_mirrorUrl;
    bool m_installDialogShown = false;
    ConverterPlatform m_converterPlatform = ConverterPlatform::current();
    QList<NavigationItem> m_navigationItems;

    // A run is being validated or processed; a second start request is ignored.
    bool m_runRequested = false;
    // What stops the run under way (it lives in the run itself, which may outlast this
    // state); none between runs.
    RunCancellation* m_cancellation = nullptr;
    // EXIF reads of every pick share one queue of paths and at most kExifReaders readers;
    // the loading state lasts until none is outstanding.
    QStringList m_readQueue;
    int m_pendingReads = 0;
    int m_activeReaders = 0;
};

} // namespace velto

#include "workflow/main_screen_state.h"

#include "camera/favorites_service.h"
#include "photos/photo_paths.h"
#include "platform/debug_log.h"
#include "run/file_operations.h"

#include <QFileInfo>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace velto {

MainScreenState::MainScreenState(Platform& platform, CoreServices& services, MainScreenView* view,
                                 QObject* parent)
    : QObject(parent), m_platform(platform), m_services(services), m_view(view),
      m_fileTable(new FileTableModel(
          [this]() -> const AppLocalizations& { return localizations(); }, this)),
      m_navigationItems{{QStringLiteral("home"), QStringLiteral("相机色彩匹配"), true},
                        {QStringLiteral("settings"), QStringLiteral("设置"), false},
                        {QStringLiteral("support"), QStringLiteral("赞赏与支持"), false},
                        {QStringLiteral("feedback"), QStringLiteral("交流反馈"), false},
                        {QStringLiteral("about"), QStringLiteral("关于"), false}}
{}

MainScreenState::~MainScreenState() = default;

void MainScreenState::setView(MainScreenView* view)
{
    m_view = view;
}

const AppLocalizations& MainScreenState::localizations() const
{
    if (m_view)
        return m_view->localizations();
    if (!m_fallbackLocalizations) {
        auto* self = const_cast<MainScreenState*>(this);
        self->m_fallbackLocalizations =
            lookupAppLocalizations(AppLocalizations::supportedLocales().first());
    }
    return *m_fallbackLocalizations;
}

int MainScreenState::selectedNavigationIndex() const
{
    for (int i = 0; i < m_navigationItems.size(); ++i) {
        if (m_navigationItems.at(i).isSelected)
            return i;
    }
    return 0;
}

void MainScreenState::tapNavigationItem(int index)
{
    if (index < 0 || index >= m_navigationItems.size())
        return;
    debugLog(QStringLiteral("Sidebar tapped: index=%1 label=%2")
                 .arg(index)
                 .arg(m_navigationItems.at(index).label));
    // After the next frame, so the tap's own feedback is drawn first.
    QTimer::singleShot(0, this, [this, index] {
        if (stillShown())
            selectNavigationItem(index);
    });
}

void MainScreenState::selectNavigationItem(int index)
{
    if (index < 0 || index >= m_navigationItems.size())
        return;
    for (int i = 0; i < m_navigationItems.size(); ++i)
        m_navigationItems[i].isSelected = i == index;
    emit navigationChanged();
    debugLog(QStringLiteral("Selected index now: %1").arg(selectedNavigationIndex()));
}

void MainScreenState::openLinkQuietly(const QString& url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid())
        return;
    try {
        m_platform.urlOpener().openUrl(parsed);
    } catch (const std::exception&) {
    }
}

const QStringList& MainScreenState::rawAllowedExtensions()
{
    return FileService::rawAllowedExtensions();
}

bool MainScreenState::stillShown() const
{
    return m_view && m_view->isShown();
}

void MainScreenState::setErrorMessage(std::optional<QString> message)
{
    m_errorMessage = std::move(message);
    emit errorMessageChanged();
}

void MainScreenState::showBanner(const QString& message, TopBannerVariant variant,
                                 std::chrono::milliseconds duration)
{
    if (stillShown())
        m_view->showTopBanner(message, variant, duration);
}

void MainScreenState::setProcessing(bool processing)
{
    m_isProcessing = processing;
    m_fileTable->setProcessing(processing);
    emit processingChanged();
}

void MainScreenState::initState()
{
    initializeDefaultDirectory();
    initializeSearchData();
    loadFavoriteModels();
    detectDngConverter(m_converterPlatform.publishedByAdobe);
    loadMirrorUrls();
}

// ---- Default folder of the file dialog ----

std::optional<QString> MainScreenState::getDefaultDirectory() const
{
    if (!qEnvironmentVariableIsSet("HOME"))
        return std::nullopt;
    return qEnvironmentVariable("HOME");
}

void MainScreenState::initializeDefaultDirectory()
{
    try {
        AppSettings& settings = m_services.settings;
        std::optional<QString> folder = settings.getDefaultDirectory();
        if (!folder) {
            folder = getDefaultDirectory();
            if (folder) {
                settings.setDefaultDirectory(*folder);
                debugLog(QStringLiteral("初始化默认目录: ") + *folder);
            }
        } else {
            debugLog(QStringLiteral("使用已保存的默认目录: ") + *folder);
        }
        // The file dialog starts there; the process's working directory stays as it is.
        if (folder && QFileInfo(*folder).isDir())
            debugLog(QStringLiteral("应用启动时已切换到默认目录: ") + *folder);
    } catch (const std::exception& error) {
        debugLog(QStringLiteral("初始化默认目录失败: ") + errorText(error));
    }
}

std::optional<QString> MainScreenState::pickStartFolder()
{
    try {
        const auto folder = m_services.settings.getDefaultDirectory();
        if (folder && QFileInfo(*folder).isDir()) {
            debugLog(QStringLiteral("选择文件前切换到默认目录: ") + *folder);
            return folder;
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// ---- Picking files and reading their EXIF summaries ----

QCoro::Task<> MainScreenState::selectFiles()
{
    QPointer<MainScreenState> self(this);
    const std::optional<QString> startFolder = pickStartFolder();
    try {
        const QStringList picked =
            co_await m_platform.fileDialog().pickFiles(rawAllowedExtensions(), startFolder);
        if (!self || picked.isEmpty())
            co_return;

        addFiles(picked, true);
    } catch (const std::exception& error) {
        if (!self)
            co_return;
        m_isLoading = m_pendingReads > 0;
        emit loadingChanged();
        setErrorMessage(QStringLiteral("选择文件失败: ") + errorText(error));
    }
}

void MainScreenState::addFiles(const QStringList& picked, bool rememberFolder)
{
    if (m_pendingReads == 0)
        m_loadedCount = 0;
    m_isLoading = true;
    m_totalCount = m_loadedCount + m_pendingReads + int(picked.size());
    emit loadingChanged();

    // A path already listed is not added again: progress and outputs are per path.
    QSet<QString> listed;
    for (const FileModel& file : files())
        listed.insert(file.path());
    QList<FileModel> added;
    for (const QString& path : picked) {
        if (listed.contains(path))
            continue;
        try {
            if (std::optional<FileModel> record =
                    m_services.fileService.createFileModelBasic(path)) {
                added << *record;
                listed.insert(path);
            }
        } catch (const std::exception& error) {
            debugLog(QStringLiteral("创建基本模型失败 ") + path + QStringLiteral(": ") +
                     errorText(error));
        }
    }
    m_fileTable->append(added);
    m_totalCount = m_loadedCount + m_pendingReads + int(added.size());

    // The picker's next start folder: the folder of the last pick, not of a drop.
    if (rememberFolder) {
        try {
            const QString folder = QFileInfo(picked.first()).absolutePath();
            m_services.settings.setDefaultDirectory(folder);
            debugLog(QStringLiteral("已保存默认目录: ") + folder);
        } catch (const std::exception&) {
        }
    }

    for (const FileModel& file : added)
        m_readQueue << file.path();
    m_pendingReads += int(added.size());
    m_isLoading = m_pendingReads > 0;
    emit loadingChanged();
    if (!m_isLoading)
        emit readsFinished();
    startExifReaders();
}

void MainScreenState::addPaths(const QStringList& paths)
{
    if (m_isProcessing)
        return;
    const PhotoPaths found = photoPathsIn(paths);
    if (!found.photos.isEmpty())
        addFiles(found.photos, false);
    if (found.skipped > 0) {
        showBanner(localizations().itemsSkipped(found.skipped), TopBannerVariant::info,
                   std::chrono::seconds(3));
    }
}

void MainScreenState::startExifReaders()
{
    // Counted before starting any: each reader takes its first path at once.
    const qsizetype wanted =
        std::min<qsizetype>(kExifReaders - m_activeReaders, m_readQueue.size());
    for (qsizetype i = 0; i < wanted; ++i) {
        ++m_activeReaders;
        exifWorker(); // runs on its own; it counts itself out when its queue is empty
    }
}

QCoro::Task<> MainScreenState::exifWorker()
{
    QPointer<MainScreenState> self(this);
    while (!m_readQueue.isEmpty()) {
        const QString path = m_readQueue.takeFirst();
        try {
            const std::optional<FileModel> record =
                co_await m_services.fileService.createFileModel(path);
            if (!self)
                co_return;
            if (!stillShown()) {
                --m_activeReaders;
                co_return;
            }
            // Found by path: removals or additions meanwhile never misplace a result, and
            // the result for a file removed meanwhile is dropped.
            const std::optional<int> row = m_fileTable->rowOf(path);
            if (record && row) {
                const FileModel& listed = m_fileTable->file(*row);
                FileModel::Fields fields = record->fields();
                fields.customBrand = listed.customBrand();
                fields.customModel = listed.customModel();
                fields.useCustomCamera = listed.useCustomCamera();
                fields.cameraSetTime = listed.cameraSetTime();
                m_fileTable->replace(*row, FileModel(std::move(fields)));
            }
        } catch (const std::exception& error) {
            if (!self)
                co_return;
            debugLog(QStringLiteral("读取EXIF失败 ") + path + QStringLiteral(": ") +
                     errorText(error));
        }
        countFinishedRead();
    }
    --m_activeReaders;
}

void MainScreenState::countFinishedRead()
{
    ++m_loadedCount;
    --m_pendingReads;
    const bool finished = m_pendingReads <= 0;
    if (finished) {
        m_pendingReads = 0;
        m_isLoading = false;
    }
    emit loadingChanged();
    if (finished)
        emit readsFinished();
}

// ---- The file list and the camera choice ----

void MainScreenState::applyGlobalToAll()
{
    if (m_globalBrand.isEmpty() || m_globalModel.isEmpty()) {
        showBanner(QStringLiteral("请先设置全局相机型号"), TopBannerVariant::warning,
                   std::chrono::seconds(2));
        return;
    }
    for (int row = 0; row < files().size(); ++row) {
        if (files().at(row).useCustomCamera())
            m_fileTable->replace(row, files().at(row).copyWith({.useCustomCamera = false}));
    }
    showBanner(
        QStringLiteral("已将全局设置 (%1 %2) 应用到所有文件").arg(m_globalBrand, m_globalModel),
        TopBannerVariant::info, std::chrono::seconds(2));
}

void MainScreenState::removeFile(int index)
{
    m_fileTable->removeAt(index);
}

void MainScreenState::clearFiles()
{
    m_fileTable->clear();
}

void MainScreenState::setConcurrency(int concurrency)
{
    m_concurrency = std::max(1, concurrency);
    emit concurrencyChanged();
}

void MainScreenState::setGlobalCamera(const QString& brand, const QString& model)
{
    m_globalBrand = brand;
    m_globalModel = model;
    m_fileTable->setGlobalCamera(brand, model);
    emit globalCameraChanged();
}

void MainScreenState::setFileCamera(const QString& path, const QString& brand, const QString& model)
{
    if (const std::optional<int> row = m_fileTable->rowOf(path))
        setFileCameraAt(*row, brand, model);
}

void MainScreenState::setFileCameraAt(int index, const QString& brand, const QString& model)
{
    if (index < 0 || index >= files().size())
        return;
    m_fileTable->replace(index,
                         files().at(index).copyWith({.cameraSetTime = QDateTime::currentDateTime(),
                                                     .customBrand = brand,
                                                     .customModel = model,
                                                     .useCustomCamera = true}));
}

// ---- The camera selection dialog ----

void MainScreenState::showCameraSelectionDialog(std::optional<int> fileIndex)
{
    if (m_view)
        m_view->showCameraSelectionDialog(
            std::make_shared<CameraSelectionSession>(*this, fileIndex));
}

void MainScreenState::initializeSearchData()
{
    m_filteredBrands = CameraDatabase::brandModels();
    emit searchChanged();
}

void MainScreenState::performSearch(const QString& query)
{
    m_searchQuery = query;
    m_isSearching = !query.isEmpty();
    m_filteredBrands = CameraDatabase::filterBrands(query);
    emit searchChanged();
}

void MainScreenState::clearSearch()
{
    m_searchQuery.clear();
    m_isSearching = false;
    m_filteredBrands = CameraDatabase::brandModels();
    emit searchChanged();
}

void MainScreenState::setShowFavorites(bool show)
{
    m_showFavorites = show;
    emit searchChanged();
}

// ---- Adobe DNG Converter ----

void MainScreenState::detectDngConverter()
{
    detectDngConverter(true);
}

void MainScreenState::detectDngConverter(bool mayOpenInstallDialog)
{
    // Detection reports its own failures as unknown, with the reason.
    const DngConverterDetectResult detection = m_services.dngConverterResolver.detect();
    m_dngStatus = detection.status;
    m_dngPath = detection.path;
    m_dngVersion = detection.version;
    emit converterChanged();
    if (detection.error)
        setErrorMessage(localizations().dngDetectFailed(*detection.error));
    if (mayOpenInstallDialog && stillShown() &&
        detection.status == DngConverterStatus::unavailable && !m_installDialogShown) {
        m_installDialogShown = true;
        emit converterChanged();
        m_view->showDngInstallDialog();
    }
}

QCoro::Task<bool> MainScreenState::selectDngConverterPath()
{
    QPointer<MainScreenState> self(this);
    try {
        FileDialog& dialog = m_platform.fileDialog();
        auto picking = m_converterPlatform.chosenAsBundle ? dialog.pickDirectory(std::nullopt)
                                                          : dialog.pickFile(std::nullopt);
        const std::optional<QString> chosen = co_await std::move(picking);
        if (!self || !chosen)
            co_return false;
        const QString executable = DngConverterResolver::executableFor(*chosen);
        if (!fileExistsAt(executable)) {
            showBanner(QStringLiteral("所选路径无有效可执行文件，请选择 Adobe DNG Converter.app"),
                       TopBannerVariant::warning, kDefaultBannerDuration);
            co_return true;
        }
        m_services.dngConverterResolver.setCustomPath(executable);
        detectDngConverter();
    } catch (const std::exception& error) {
        if (self) {
            showBanner(QStringLiteral("设置路径失败：") + errorText(error), TopBannerVariant::error,
                       kDefaultBannerDuration);
        }
    }
    co_return true;
}

void MainScreenState::showDngInstallDialog()
{
    if (m_view)
        m_view->showDngInstallDialog();
}

void MainScreenState::showDownloadGuide()
{
    if (m_view)
        m_view->showDownloadGuide(m_mirrorUrl);
}

void MainScreenState::loadMirrorUrls()
{
    try {
        m_mirrorUrl = m_services.settings.getDngMirrorUrl();
        emit mirrorUrlChanged();
    } catch (const std::exception&) {
    }
}

QCoro::Task<> MainScreenState::launchExternalUrl(QString url)
{
    // Texts are taken now: the language may change while the system opens the link.
    const AppLocalizations& l10n = localizations();
    const QString cannotOpen = l10n.cannotOpenLink();
    const QString failedPrefix = l10n.openLinkFailed(QString());
    try {
        const QUrl parsed(url, QUrl::StrictMode);
        if (!parsed.isValid() || parsed.scheme().isEmpty())
            throw std::runtime_error(QStringLiteral("Invalid address: %1").arg(url).toStdString());
        if (!m_platform.urlOpener().openUrl(parsed) && stillShown())
            setErrorMessage(failedPrefix + cannotOpen);
    } catch (const std::exception& error) {
        if (stillShown())
            setErrorMessage(failedPrefix + errorText(error));
    }
    co_return;
}

void MainScreenState::clearErrorMessage()
{
    setErrorMessage(std::nullopt);
}

// ---- Favourites ----

void MainScreenState::loadFavoriteModels()
{
    try {
        m_favoriteModels = FavoritesService(m_services.store).loadFavoriteModels();
        emit favoritesChanged();
    } catch (const std::exception& error) {
        debugLog(QStringLiteral("加载收藏失败: ") + errorText(error));
    }
}

bool MainScreenState::isFavorite(const QString& brand, const QString& model) const
{
    return m_favoriteModels.contains(FavoritesService::entryFor(brand, model));
}

QCoro::Task<> MainScreenState::toggleFavorite(QString brand, QString model)
{
    const bool wasFavorite = isFavorite(brand, model);
    try {
        m_favoriteModels = FavoritesService(m_services.store)
                               .toggleFavorite(FavoritesService::entryFor(brand, model));
        emit favoritesChanged();
        const AppLocalizations& l10n = localizations();
        if (wasFavorite) {
            showBanner(l10n.favoriteRemovedBanner(brand, model), TopBannerVariant::info,
                       std::chrono::seconds(2));
        } else {
            showBanner(l10n.favoriteAddedBanner(brand, model), TopBannerVariant::success,
                       std::chrono::seconds(2));
        }
    } catch (const std::exception& error) {
        debugLog(QStringLiteral("切换收藏状态失败: ") + errorText(error));
        showBanner(localizations().operationFailedRetry(), TopBannerVariant::error,
                   std::chrono::seconds(2));
    }
    co_return;
}

// ---- The processing run ----

QCoro::Task<> MainScreenState::processFiles()
{
    // One run at a time, counted from the request: a second start while the first is still
    // checking (for example during converter detection) does nothing.
    if (m_runRequested)
        co_return;
    m_runRequested = true;
    QPointer<MainScreenState> self(this);
    struct ReleaseRun {
        QPointer<MainScreenState> state;
        ~ReleaseRun()
        {
            if (state)
                state->m_runRequested = false;
        }
    } releaseRun{self};

    if (files().isEmpty()) {
        showBanner(localizations().noFileSelected(), TopBannerVariant::info,
                   std::chrono::seconds(2));
        co_return;
    }
    for (const FileModel& file : files()) {
        if (!file.hasValidCameraSettings(m_globalBrand, m_globalModel)) {
            showBanner(QStringLiteral("请为所有文件选择相机品牌和型号（可用全局或单文件自定义）"),
                       TopBannerVariant::warning, std::chrono::seconds(3));
            co_return;
        }
    }
    const bool needsConverter = std::any_of(files().begin(), files().end(),
                                            [](const FileModel& file) { return !file.isDng(); });
    if (needsConverter) {
        // Detection never throws: a detection that failed comes back as unknown.
        const DngConverterDetectResult detection = m_services.dngConverterResolver.detect();
        if (detection.status != DngConverterStatus::available) {
            if (!stillShown())
                co_return;
            m_view->showDngInstallDialog();
            m_view->showTopBanner(localizations().dngConverterNotDetected(),
                                  TopBannerVariant::warning, std::chrono::seconds(3));
            co_return;
        }
    }

    m_fileTable->clearProgress();
    RunCancellation cancellation;
    m_cancellation = &cancellation;
    setProcessing(true);
    if (stillShown()) {
        try {
            showBanner(QStringLiteral("开始处理 %1 个文件…").arg(files().size()),
                       TopBannerVariant::info, std::chrono::seconds(2));
            FileService::PipelineOptions options{
                .convertConcurrency = m_concurrency,
                .writeConcurrency = m_concurrency,
                .brand = m_globalBrand.isEmpty() ? std::nullopt : std::optional(m_globalBrand),
                .model = m_globalModel.isEmpty() ? std::nullopt : std::optional(m_globalModel),
                .cancellation = &cancellation};
            FileService::PipelineCallbacks callbacks;
            callbacks.onLog = [](const QString& line) {
                debugLog(line);
            };
            callbacks.onFileProgress = [self](const FileModel& file, const FileProgress& progress) {
                if (self && self->stillShown())
                    self->m_fileTable->setProgress(file.path(), progress);
            };
            // The call is made outside the co_await: GCC 12 destroys temporaries created
            // inside a co_await expression (here the callbacks) twice.
            auto run = m_services.fileService.processFilesPipeline(files(), std::move(options),
                                                                   std::move(callbacks));
            const QList<ProcessResult> results = co_await std::move(run);
            if (self && stillShown()) {
                const auto succeeded =
                    std::count_if(results.begin(), results.end(),
                                  [](const ProcessResult& result) { return result.success; });
                showBanner(QStringLiteral("处理完成：成功 %1/%2 个文件")
                               .arg(succeeded)
                               .arg(results.size()),
                           succeeded == results.size() ? TopBannerVariant::success
                                                       : TopBannerVariant::warning,
                           std::chrono::seconds(3));
            }
        } catch (const std::exception& error) {
            if (self && stillShown()) {
                showBanner(QStringLiteral("处理失败：") + errorText(error), TopBannerVariant::error,
                           std::chrono::seconds(3));
            }
        }
    }
    // Cleared on every path, so the start button always comes back.
    if (self) {
        m_cancellation = nullptr;
        setProcessing(false);
    }
}

void MainScreenState::cancelProcessing()
{
    if (m_cancellation)
        m_cancellation->cancel();
}

} // namespace velto

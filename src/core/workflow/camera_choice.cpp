#include "workflow/camera_choice.h"

#include "camera/favorites_service.h"
#include "platform/logging.h"
#include "settings/preference_store.h"
#include "settings/settings_keys.h"
#include "workflow/file_table_model.h"

#include <QDateTime>

#include <algorithm>

namespace velto {

CameraChoice::CameraChoice(PreferenceStore& store, FileTableModel& table,
                           CurrentLocalizations localizations, QObject* parent)
    : QObject(parent), m_store(store), m_table(table), m_localizations(std::move(localizations))
{}

// ---- The camera for all files and each file's own ----

void CameraChoice::setGlobalCamera(const QString& brand, const QString& model)
{
    m_global = {brand, model};
    m_table.setGlobalCamera(brand, model);
    remember(settings::kLastGlobalCamera, {brand, model});
    emit globalCameraChanged();
}

void CameraChoice::remember(const QString& key, const QStringList& value)
{
    // Remembering is a convenience: a store that fails loses it, nothing else.
    try {
        m_store.setStringList(key, value);
    } catch (const PreferenceStoreError& error) {
        qCDebug(logSettings).noquote() << QStringLiteral("Not remembered: %1").arg(error.what());
    }
}

void CameraChoice::loadRemembered()
{
    const auto listed = [](const QString& brand, const QString& model) {
        return CameraDatabase::modelsOf(brand).contains(model);
    };
    try {
        const std::optional<QStringList> last = m_store.getStringList(settings::kLastGlobalCamera);
        if (last && last->size() == 2 && listed(last->at(0), last->at(1))) {
            m_global = {last->at(0), last->at(1)};
            m_table.setGlobalCamera(m_global.brand, m_global.model);
            emit globalCameraChanged();
        }
        m_recent.clear();
        for (const QString& entry :
             m_store.getStringList(settings::kRecentCameras).value_or(QStringList())) {
            const auto [brand, model] = FavoritesService::splitEntry(entry);
            if (listed(brand, model) && !m_recent.contains(entry) && m_recent.size() < kRecentCount)
                m_recent << entry;
        }
    } catch (const PreferenceStoreError& error) {
        qCDebug(logSettings).noquote()
            << QStringLiteral("Remembered cameras not read: %1").arg(error.what());
    }
}

void CameraChoice::addRecent(const QString& brand, const QString& model)
{
    const QString entry = FavoritesService::entryFor(brand, model);
    m_recent.removeAll(entry);
    m_recent.prepend(entry);
    while (m_recent.size() > kRecentCount)
        m_recent.removeLast();
    remember(settings::kRecentCameras, m_recent);
}

void CameraChoice::setFileCamera(const QString& path, const QString& brand, const QString& model)
{
    if (const std::optional<int> row = m_table.rowOf(path))
        setFileCameraAt(*row, brand, model);
}

void CameraChoice::setFileCameraAt(int row, const QString& brand, const QString& model)
{
    if (row < 0 || row >= m_table.files().size())
        return;
    m_table.replace(row, m_table.file(row).copyWith({.cameraSetTime = QDateTime::currentDateTime(),
                                                     .customBrand = brand,
                                                     .customModel = model,
                                                     .useCustomCamera = true}));
}

void CameraChoice::applyGlobalToAll()
{
    if (!m_global.isComplete()) {
        emit notice({m_localizations().setGlobalCameraFirst(), TopBannerVariant::warning,
                     std::chrono::seconds(2)});
        return;
    }
    for (int row = 0; row < m_table.files().size(); ++row) {
        if (m_table.file(row).useCustomCamera())
            m_table.replace(row, m_table.file(row).copyWith({.useCustomCamera = false}));
    }
    emit notice({m_localizations().appliedGlobalToAll(m_global.brand, m_global.model),
                 TopBannerVariant::info, std::chrono::seconds(2)});
}

// ---- Favourites ----

void CameraChoice::loadFavorites()
{
    try {
        m_favorites = FavoritesService(m_store).loadFavoriteModels();
        emit favoritesChanged();
    } catch (const std::exception& error) {
        qCDebug(logCameras).noquote() << QStringLiteral("加载收藏失败: ") + errorText(error);
    }
}

bool CameraChoice::isFavorite(const QString& brand, const QString& model) const
{
    return m_favorites.contains(FavoritesService::entryFor(brand, model));
}

QCoro::Task<> CameraChoice::toggleFavorite(QString brand, QString model)
{
    const bool wasFavorite = isFavorite(brand, model);
    const AppLocalizations& l10n = m_localizations();
    try {
        m_favorites =
            FavoritesService(m_store).toggleFavorite(FavoritesService::entryFor(brand, model));
        emit favoritesChanged();
        if (wasFavorite) {
            emit notice({l10n.favoriteRemovedBanner(brand, model), TopBannerVariant::info,
                         std::chrono::seconds(2)});
        } else {
            emit notice({l10n.favoriteAddedBanner(brand, model), TopBannerVariant::success,
                         std::chrono::seconds(2)});
        }
    } catch (const std::exception& error) {
        qCDebug(logCameras).noquote() << QStringLiteral("切换收藏状态失败: ") + errorText(error);
        emit notice(
            {l10n.operationFailedRetry(), TopBannerVariant::error, std::chrono::seconds(2)});
    }
    co_return;
}

// ---- The search ----

void CameraChoice::initializeSearchData()
{
    m_filteredBrands = CameraDatabase::brandModels();
    emit searchChanged();
}

QList<CameraDatabase::BrandEntry> CameraChoice::brandTable() const
{
    return isSearching() ? m_filteredBrands : CameraDatabase::brandModels();
}

void CameraChoice::setPane(Pane pane)
{
    m_pane = pane;
    emit searchChanged();
}

// ---- The dialog's selection ----

void CameraChoice::beginSelection(std::optional<int> fileIndex)
{
    m_selection = CameraSelection{};
    m_selection.fileIndex = fileIndex;
    if (fileIndex && *fileIndex >= 0 && *fileIndex < m_table.files().size())
        m_selection.file = m_table.file(*fileIndex);

    if (const std::optional<FileModel>& file = m_selection.file) {
        preselectFromExif(*file);
        // A camera already chosen for the file wins over its EXIF data.
        if (file->useCustomCamera()) {
            if (file->customBrand())
                m_selection.brand = *file->customBrand();
            if (file->customModel())
                m_selection.model = *file->customModel();
        }
    }
    fillEmpty(m_global.brand, m_global.model);
    // A file that says nothing of its camera gets no camera nobody chose.
    if (m_selection.file && !exifNamesABrand(*fileIndex, *m_selection.file))
        return;
    if (!m_selection.canConfirm() && !m_favorites.isEmpty()) {
        // An entry without a brand before its first space names no catalogue camera.
        const auto [brand, model] = FavoritesService::splitEntry(m_favorites.first());
        if (CameraDatabase::modelsOf(brand).contains(model))
            fillEmpty(brand, model);
    }
    if (!m_selection.canConfirm()) {
        const CameraModel popular = CameraDatabase::getPopularModels().first();
        fillEmpty(popular.brand, popular.displayName);
    }
}

bool CameraChoice::exifNamesABrand(int row, const FileModel& file) const
{
    if (m_table.isUnread(row) || m_table.readFailure(row))
        return false;
    return CameraDatabase::findDisplayByExifModel(file.exifModel()) ||
           CameraDatabase::findBrandByMake(file.exifMake());
}

void CameraChoice::fillEmpty(const QString& brand, const QString& model)
{
    if (m_selection.brand.isEmpty())
        m_selection.brand = brand;
    if (m_selection.model.isEmpty())
        m_selection.model = model;
}

void CameraChoice::preselectFromExif(const FileModel& file)
{
    if (const auto display = CameraDatabase::findDisplayByExifModel(file.exifModel())) {
        if (const auto brand = CameraDatabase::findBrandByDisplayName(*display)) {
            m_selection.brand = *brand;
            m_selection.model = *display;
            return;
        }
    }
    // Every catalogue camera has its Model, so a Model not found above names none of the
    // brand's cameras either: only the brand is taken from the Make.
    if (const auto brand = CameraDatabase::findBrandByMake(file.exifMake()))
        m_selection.brand = *brand;
}

QStringList CameraChoice::modelsOfSelectedBrand() const
{
    for (const auto& entry : brandTable()) {
        if (entry.brand == m_selection.brand)
            return entry.models;
    }
    return {};
}

void CameraChoice::search(const QString& text)
{
    m_searchQuery = text;
    m_filteredBrands = CameraDatabase::filterBrands(text);
    emit searchChanged();
    if (m_pane != Pane::brand)
        return;
    const QList<CameraDatabase::BrandEntry> table = brandTable();
    // One camera found: it is the one meant.
    if (isSearching() && table.size() == 1 && table.first().models.size() == 1) {
        m_selection.brand = table.first().brand;
        m_selection.model = table.first().models.first();
        return;
    }
    const auto listed = std::find_if(table.begin(), table.end(), [&](const auto& entry) {
        return entry.brand == m_selection.brand;
    });
    if (listed == table.end()) {
        m_selection.brand = table.isEmpty() ? QString() : table.first().brand;
        m_selection.model.clear();
    } else if (!m_selection.model.isEmpty() && !listed->models.contains(m_selection.model)) {
        m_selection.model.clear();
    }
}

void CameraChoice::clearSearch()
{
    m_searchQuery.clear();
    m_filteredBrands = CameraDatabase::brandModels();
    emit searchChanged();
}

void CameraChoice::showFavorites()
{
    setPane(Pane::favorites);
    m_selection.brand.clear();
    m_selection.model.clear();
}

void CameraChoice::showRecent()
{
    setPane(Pane::recent);
    m_selection.brand.clear();
    m_selection.model.clear();
}

void CameraChoice::selectBrand(const QString& brand)
{
    setPane(Pane::brand);
    m_selection.brand = brand;
    m_selection.model.clear();
}

void CameraChoice::selectModel(const QString& model)
{
    m_selection.model = model;
}

void CameraChoice::selectEntry(const QString& entry)
{
    // The brand is the first piece, the model the rest.
    const auto [brand, model] = FavoritesService::splitEntry(entry);
    m_selection.brand = brand;
    m_selection.model = model;
}

void CameraChoice::confirmSelection()
{
    if (!m_selection.canConfirm())
        return;
    const std::optional<int>& row = m_selection.fileIndex;
    if (row && *row >= 0 && *row < m_table.files().size())
        setFileCameraAt(*row, m_selection.brand, m_selection.model);
    else
        setGlobalCamera(m_selection.brand, m_selection.model);
    addRecent(m_selection.brand, m_selection.model);
}

} // namespace velto

#include "workflow/camera_selection_session.h"

#include "camera/favorites_service.h"
#include "workflow/main_screen_state.h"

namespace velto {

CameraSelectionSession::CameraSelectionSession(MainScreenState& state, std::optional<int> fileIndex)
    : m_state(state), m_fileIndex(fileIndex)
{
    const QList<FileModel>& files = state.files();
    if (fileIndex && *fileIndex >= 0 && *fileIndex < files.size())
        m_file = files.at(*fileIndex);
    const AppLocalizations& l10n = state.localizations();
    m_title =
        m_file ? l10n.cameraDialogTitleForFile(m_file->name()) : l10n.cameraDialogTitleAllFiles();

    if (m_file) {
        tryInitFromExif(*m_file);
        // A camera already chosen for the file wins over its EXIF data.
        if (m_file->useCustomCamera()) {
            if (m_file->customBrand())
                m_selectedBrand = *m_file->customBrand();
            if (m_file->customModel())
                m_selectedModel = *m_file->customModel();
        }
    }
    fillEmpty(state.globalBrand(), state.globalModel());
    if ((m_selectedBrand.isEmpty() || m_selectedModel.isEmpty()) &&
        !state.favoriteModels().isEmpty()) {
        // An entry without a brand before its first space names no catalogue camera.
        const auto [brand, model] = FavoritesService::splitEntry(state.favoriteModels().first());
        if (CameraDatabase::modelsOf(brand).contains(model))
            fillEmpty(brand, model);
    }
    if (m_selectedBrand.isEmpty() || m_selectedModel.isEmpty()) {
        const CameraModel popular = CameraDatabase::getPopularModels().first();
        fillEmpty(popular.brand, popular.displayName);
    }
}

void CameraSelectionSession::fillEmpty(const QString& brand, const QString& model)
{
    if (m_selectedBrand.isEmpty())
        m_selectedBrand = brand;
    if (m_selectedModel.isEmpty())
        m_selectedModel = model;
}

void CameraSelectionSession::tryInitFromExif(const FileModel& file)
{
    if (const auto display = CameraDatabase::findDisplayByExifModel(file.exifModel())) {
        if (const auto brand = CameraDatabase::findBrandByDisplayName(*display)) {
            m_selectedBrand = *brand;
            m_selectedModel = *display;
            return;
        }
    }
    // Every catalogue camera has its Model, so a Model not found above names none of the
    // brand's cameras either: only the brand is taken from the Make.
    if (const auto brand = CameraDatabase::findBrandByMake(file.exifMake()))
        m_selectedBrand = *brand;
}

QList<CameraDatabase::BrandEntry> CameraSelectionSession::brandTable() const
{
    return m_state.isSearching() ? m_state.filteredBrands() : CameraDatabase::brandModels();
}

QStringList CameraSelectionSession::modelsOfSelectedBrand() const
{
    for (const auto& entry : brandTable()) {
        if (entry.brand == m_selectedBrand)
            return entry.models;
    }
    return {};
}

void CameraSelectionSession::searchChanged(const QString& text)
{
    m_state.performSearch(text);
    if (m_state.showFavorites())
        return;
    const QList<CameraDatabase::BrandEntry> table = brandTable();
    const auto listed = std::find_if(table.begin(), table.end(), [&](const auto& entry) {
        return entry.brand == m_selectedBrand;
    });
    if (listed == table.end()) {
        m_selectedBrand = table.isEmpty() ? QString() : table.first().brand;
        m_selectedModel.clear();
    } else if (!m_selectedModel.isEmpty() && !listed->models.contains(m_selectedModel)) {
        m_selectedModel.clear();
    }
}

void CameraSelectionSession::clearSearch()
{
    m_state.clearSearch();
}

void CameraSelectionSession::showFavorites()
{
    m_state.setShowFavorites(true);
    m_selectedBrand.clear();
    m_selectedModel.clear();
}

void CameraSelectionSession::selectBrand(const QString& brand)
{
    m_state.setShowFavorites(false);
    m_selectedBrand = brand;
    m_selectedModel.clear();
}

void CameraSelectionSession::selectModel(const QString& model)
{
    m_selectedModel = model;
}

void CameraSelectionSession::selectFavorite(const QString& entry)
{
    // The brand is the first piece, the model the rest.
    const auto [brand, model] = FavoritesService::splitEntry(entry);
    m_selectedBrand = brand;
    m_selectedModel = model;
}

void CameraSelectionSession::confirm()
{
    if (!canConfirm())
        return;
    if (m_fileIndex && *m_fileIndex >= 0 && *m_fileIndex < m_state.files().size())
        m_state.setFileCameraAt(*m_fileIndex, m_selectedBrand, m_selectedModel);
    else
        m_state.setGlobalCamera(m_selectedBrand, m_selectedModel);
}

} // namespace velto

#pragma once

#include "camera/camera_database.h"
#include "photos/file_model.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace velto {

class MainScreenState;

// One opening of the camera selection dialog: which file it is for (none: all files), its
// title and the brand and model selected in it. The search and the favourites pane live
// in the main screen state and outlast the opening.
class CameraSelectionSession {
public:
    // Pre-selects a camera: for a file, from its EXIF data and then its own camera; then,
    // each of brand and model independently, from the global camera, the first favourite
    // and the first popular model. An index outside the file list means all files.
    CameraSelectionSession(MainScreenState& state, std::optional<int> fileIndex);

    const std::optional<int>& fileIndex() const { return m_fileIndex; }
    const std::optional<FileModel>& file() const { return m_file; }
    const QString& title() const { return m_title; }
    const QString& selectedBrand() const { return m_selectedBrand; }
    const QString& selectedModel() const { return m_selectedModel; }
    bool canConfirm() const { return !m_selectedBrand.isEmpty() && !m_selectedModel.isEmpty(); }

    // The brands listed: the search's result while searching, else the whole catalogue.
    QList<CameraDatabase::BrandEntry> brandTable() const;
    // The selected brand's models in the brand table; empty when it is not listed.
    QStringList modelsOfSelectedBrand() const;

    // Each change of the search box's text.
    void searchChanged(const QString& text);
    void clearSearch();
    void showFavorites();
    void selectBrand(const QString& brand);
    void selectModel(const QString& model);
    // A cell of the favourites grid ("brand model").
    void selectFavorite(const QString& entry);

    // Applies the choice: to the file the dialog was opened for while it is still listed
    // at that index, else as the global camera.
    void confirm();

private:
    void tryInitFromExif(const FileModel& file);
    void fillEmpty(const QString& brand, const QString& model);

    MainScreenState& m_state;
    std::optional<int> m_fileIndex;
    std::optional<FileModel> m_file;
    QString m_title;
    QString m_selectedBrand;
    QString m_selectedModel;
};

} // namespace velto

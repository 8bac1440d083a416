#pragma once

#include "camera/camera_database.h"
#include "camera/target_camera.h"
#include "l10n/app_localizations.h"
#include "photos/file_model.h"
#include "workflow/notice.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

#ifndef Q_MOC_RUN
#include <QCoroTask>
#endif

namespace velto {

class FileTableModel;
class PreferenceStore;

// One opening of the camera dialog: whom it is for and what is selected in it.
struct CameraSelection {
    // The row the dialog was opened for; none for all files.
    std::optional<int> fileIndex;
    // That row's file when the dialog opened; none for all files or a row not listed.
    std::optional<FileModel> file;
    QString brand;
    QString model;

    bool canConfirm() const { return !brand.isEmpty() && !model.isEmpty(); }
};

// Which camera each photo is written as: the camera for all files, each file's own
// camera, the favourites, and the camera dialog's search and selection. The search and
// whether the dialog shows the favourites outlive an opening of the dialog; the selection
// belongs to one opening.
class CameraChoice : public QObject {
    Q_OBJECT

public:
    CameraChoice(PreferenceStore& store, FileTableModel& table, CurrentLocalizations localizations,
                 QObject* parent = nullptr);

    // The camera for all files; empty parts when not chosen.
    const TargetCamera& globalCamera() const { return m_global; }
    const QString& globalBrand() const { return m_global.brand; }
    const QString& globalModel() const { return m_global.model; }
    void setGlobalCamera(const QString& brand, const QString& model);
    // This file's own camera, chosen now; unknown paths and rows are ignored.
    void setFileCamera(const QString& path, const QString& brand, const QString& model);
    void setFileCameraAt(int row, const QString& brand, const QString& model);
    // Every file takes the camera for all files again (its own stays in the record, unused).
    // Needs both parts of the camera for all files.
    void applyGlobalToAll();

    // The camera for all files and the recent cameras as the last run of the application
    // left them; a store that cannot be read leaves them empty.
    void loadRemembered();
    // The last cameras confirmed in the dialog, newest first (at most kRecentCount), each
    // "brand model".
    static constexpr int kRecentCount = 5;
    const QStringList& recentCameras() const { return m_recent; }

    // Favourites, in the order they were added.
    void loadFavorites();
    const QStringList& favoriteModels() const { return m_favorites; }
    bool isFavorite(const QString& brand, const QString& model) const;
    QCoro::Task<> toggleFavorite(QString brand, QString model);

    // The search: the brands listed are its result while there is a query, else the
    // whole catalogue. Its result starts as the whole catalogue.
    void initializeSearchData();
    const QString& searchQuery() const { return m_searchQuery; }
    bool isSearching() const { return !m_searchQuery.isEmpty(); }
    const QList<CameraDatabase::BrandEntry>& filteredBrands() const { return m_filteredBrands; }
    QList<CameraDatabase::BrandEntry> brandTable() const;
    // What the dialog's grid shows: a brand's models, the favourites or the recent cameras.
    enum class Pane { brand, favorites, recent };
    Pane pane() const { return m_pane; }
    bool showsFavorites() const { return m_pane == Pane::favorites; }

    // Opens a selection, pre-selected: for a file, from its EXIF data and then its own
    // camera; then, each of brand and model independently, from the camera for all files,
    // the first favourite and the first popular model. A file whose EXIF data could not be
    // read (or not yet), or whose Make names no brand, says nothing of its camera: it gets
    // only what the person chose (its own camera, the camera for all files), never a
    // favourite or popular camera nobody chose for it. A row outside the list means all
    // files.
    void beginSelection(std::optional<int> fileIndex = std::nullopt);
    const CameraSelection& selection() const { return m_selection; }
    // The selected brand's models in the brand table; empty when it is not listed.
    QStringList modelsOfSelectedBrand() const;
    // A new search text: the selection stays only where the result still lists it; a
    // result of one camera selects it, so that Enter confirms it.
    void search(const QString& text);
    void clearSearch();
    void showFavorites();
    void showRecent();
    void selectBrand(const QString& brand);
    void selectModel(const QString& model);
    // A favourite or recent entry ("brand model").
    void selectEntry(const QString& entry);
    // Applies the selection: to the file it was opened for while that row is still
    // listed, else as the camera for all files, and makes it the most recent camera.
    // Nothing when it cannot be confirmed.
    void confirmSelection();

signals:
    void globalCameraChanged();
    // The search text, its result or whether the favourites are shown.
    void searchChanged();
    void favoritesChanged();
    void notice(const velto::Notice& notice);

private:
    void preselectFromExif(const FileModel& file);
    void fillEmpty(const QString& brand, const QString& model);
    void setPane(Pane pane);
    void remember(const QString& key, const QStringList& value);
    void addRecent(const QString& brand, const QString& model);
    // Whether the file's EXIF data names a catalogue brand (or camera).
    bool exifNamesABrand(int row, const FileModel& file) const;

    PreferenceStore& m_store;
    FileTableModel& m_table;
    CurrentLocalizations m_localizations;
    TargetCamera m_global;
    QStringList m_favorites;
    QString m_searchQuery;
    QList<CameraDatabase::BrandEntry> m_filteredBrands;
    Pane m_pane = Pane::brand;
    QStringList m_recent;
    CameraSelection m_selection;
};

} // namespace velto

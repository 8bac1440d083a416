#pragma once

#include "l10n/app_localizations.h"
#include "photos/file_model.h"
#include "run/process_status.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace velto {

// The picked files in table order with each file's latest progress report, as the file
// table shows them: one row per file, each cell's text in the current language (what the
// table shows and what a screen reader or UI automation reads). Every change says which rows it
// touched: a new EXIF summary or a progress report changes one row, picks insert rows, removals
// remove them, so a view repaints only what changed. Rows are found by path in constant time; paths
// are unique in the list.
class FileTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        indexColumn,
        nameColumn,
        sizeColumn,
        deviceColumn,
        capturedColumn,
        cameraColumn,
        actionsColumn,
        columnCountValue,
    };
    enum Role {
        // The text a long press or "Copy" puts on the clipboard; none when nothing.
        copyTextRole = Qt::UserRole + 1,
    };
    using Localizations = std::function<const AppLocalizations&()>;

    // `localizations` gives the current message set each time a text is needed.
    explicit FileTableModel(Localizations localizations, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // Every text again, after the language changed.
    void retranslate();

    const QList<FileModel>& files() const { return m_files; }
    bool isEmpty() const { return m_files.isEmpty(); }
    const FileModel& file(int row) const { return m_files.at(row); }
    std::optional<int> rowOf(const QString& path) const;
    // Reports by path; they outlive removals until the next run starts.
    const QHash<QString, FileProgress>& progress() const { return m_progress; }
    std::optional<FileProgress> progressOf(int row) const;

    // What the whole table shows alike: the camera of rows without their own, and whether
    // a run is going (rows then show their progress).
    const QString& globalBrand() const { return m_globalBrand; }
    const QString& globalModel() const { return m_globalModel; }
    bool isProcessing() const { return m_isProcessing; }

    // The device text ("make model", either part left out when missing), empty when there
    // is none; and the camera text: the file's own camera when it uses one and has both
    // parts, else the global one when both are chosen, else empty.
    static QString deviceText(const FileModel& file);
    QString cameraText(const FileModel& file) const;
    // Whether the file's EXIF summary has not been read yet (all four values missing).
    static bool isExifUnread(const FileModel& file);
    // A report as its cell says it ("Converting 50.0%"); no report: "Queued…".
    static QString progressText(const std::optional<FileProgress>& progress,
                                const AppLocalizations& l10n);
    static QString statusLabel(FileProcessStatus status, const AppLocalizations& l10n);

    void append(const QList<FileModel>& files);
    void removeAt(int row);
    void clear();
    void replace(int row, const FileModel& file);
    void setProgress(const QString& path, const FileProgress& progress);
    void clearProgress();
    void setGlobalCamera(const QString& brand, const QString& model);
    void setProcessing(bool processing);

private:
    QString cellText(const FileModel& file, int row, Column column) const;
    void reindexFrom(int row);
    void rowChanged(int row);
    void allRowsChanged();

    Localizations m_localizations;
    QList<FileModel> m_files;
    QHash<QString, int> m_rowByPath;
    QHash<QString, FileProgress> m_progress;
    QString m_globalBrand;
    QString m_globalModel;
    bool m_isProcessing = false;
};

} // namespace velto

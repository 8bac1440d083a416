#pragma once

#include "l10n/app_localizations.h"
#include "photos/file_model.h"
#include "run/process_status.h"
#include "settings/app_settings.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QSet>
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
        // The row's RowStatus, as an int.
        rowStatusRole,
    };
    // What a row's status cell shows: its progress while its run goes, else how its last
    // run ended (kept until the file, its camera or the global camera changes), else that
    // it could not be read, else nothing.
    enum class RowStatus { none, inRun, done, failed, skipped, stopped, notReadable };

    // `localizations` gives the current message set each time a text is needed.
    explicit FileTableModel(CurrentLocalizations localizations, QObject* parent = nullptr);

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

    // The device text ("make model", either part left out when missing, the make also when
    // the model begins with it: "Canon EOS R5", "NIKON Z 9"), empty when there is none; and the
    // camera text: the file's target camera when it is complete, else empty.
    static QString deviceText(const FileModel& file);
    QString cameraText(const FileModel& file) const;
    // Whether the EXIF summary of the file at `row` is still being read: from its pick
    // until its read ended, whatever the read gave.
    bool isUnread(int row) const;
    // Why the file at `row` could not be read as a photograph; none while it is being read
    // and when it was read.
    std::optional<QString> readFailure(int row) const;
    // A report as its cell says it ("Converting 50.0%"); no report: "Queued…".
    static QString progressText(const std::optional<FileProgress>& progress,
                                const AppLocalizations& l10n);
    static QString statusLabel(FileProcessStatus status, const AppLocalizations& l10n);

    RowStatus rowStatus(int row) const;
    // The status in words ("Done: IMG_1_modified.dng", "Failed: <reason>", "Not readable:
    // <reason>"), empty for none; the word alone ("Done").
    QString statusText(int row) const;
    QString statusWord(int row) const;
    // How the row's last run ended, while the table keeps it.
    std::optional<ProcessResult> outcomeOf(int row) const;
    // Where the file's output would go if a run started now (the name of a collision
    // included); none while it has no camera or no location is known.
    std::optional<QString> plannedOutputOf(int row) const;
    // Where outputs go, read when a planned output is asked for.
    void setOutputLocationSource(std::function<OutputLocation()> source);

    // A run over `files` begins: their rows show progress from now on, their earlier
    // outcomes and reports are dropped; the other rows keep theirs.
    void beginRun(const QList<FileModel>& files);
    // One file's result: its row keeps it after the run.
    void setOutcome(const ProcessResult& result);
    void endRun();

    // Adds rows for photos whose EXIF summary is being read.
    void append(const QList<FileModel>& files);
    // The end of the read of the file at `row`: its record with the EXIF summary (none
    // leaves the record as it is) and why it could not be read, if it could not.
    void setRead(int row, const std::optional<FileModel>& record,
                 const std::optional<QString>& failure);
    void removeAt(int row);
    void clear();
    void replace(int row, const FileModel& file);
    void setProgress(const QString& path, const FileProgress& progress);
    void clearProgress();
    void setGlobalCamera(const QString& brand, const QString& model);
    void setProcessing(bool processing);

private:
    // Drops the outcomes of the rows whose target camera changes from `before`.
    void forgetOutcomesWhoseCameraChanged(const TargetCamera& before);
    QString cellText(const FileModel& file, int row, Column column) const;
    // The device, and the camera the photo was rewritten from when it was: tooltip and
    // screen reader text.
    QString deviceDescription(const FileModel& file, int row) const;
    void reindexFrom(int row);
    void rowChanged(int row);
    void allRowsChanged();

    CurrentLocalizations m_localizations;
    QList<FileModel> m_files;
    QHash<QString, int> m_rowByPath;
    QHash<QString, FileProgress> m_progress;
    // Paths whose read has not ended, and why those that ended could not be read.
    QSet<QString> m_unread;
    QHash<QString, QString> m_readFailures;
    QHash<QString, ProcessResult> m_outcomes;
    QSet<QString> m_runPaths;
    std::function<OutputLocation()> m_outputLocation;
    QString m_globalBrand;
    QString m_globalModel;
    bool m_isProcessing = false;
};

} // namespace velto

/*
 * Presents a list of FileModel records as a flat table with a fixed column set. Beside the list it
 * keeps two hashes: path to row and path to progress. Every mutator that shifts rows rebuilds the
 * path index from the first moved row. Every value change emits dataChanged so that attached views
 * repaint. Progress is keyed by path, so it follows a file when rows shift, and it is shown only
 * while the processing flag is set.
 */
#include "screens/file_table_model.h"

#include <QStringList>

#include <algorithm>
#include <utility>

namespace velto {

FileTableModel::FileTableModel(QObject* parent) : QAbstractTableModel(parent) {}

int FileTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_files.size());
}

int FileTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columnCountValue;
}

QVariant FileTableModel::data(const QModelIndex& index, int role) const
{
    // Only DisplayRole is answered; every other role, and any row past the end, yields an empty
    // QVariant.
    if (!index.isValid() || index.row() >= m_files.size() || role != Qt::DisplayRole)
        return {};
    const FileModel& file = m_files.at(index.row());
    switch (Column(index.column())) {
    case indexColumn:
        return index.row() + 1;
    case nameColumn:
        return file.name();
    case sizeColumn:
        return file.formattedSize();
    case deviceColumn:
        return deviceText(file);
    case capturedColumn:
        return file.exifDateTime().value_or(QString());
    case cameraColumn:
        return cameraText(file);
    case actionsColumn:
        // The percentage appears only while processing is on and a report exists for this path. It
        // is clamped to 0–100, so 130.0 shows as 100.0.
        if (const auto report = progressOf(index.row()); report && m_isProcessing)
            return std::clamp(report->percent(), 0.0, 100.0);
        return {};
    case columnCountValue:
        break;
    }
    return {};
}

std::optional<int> FileTableModel::rowOf(const QString& path) const
{
    const auto found = m_rowByPath.constFind(path);
    if (found == m_rowByPath.cend())
        return std::nullopt;
    return *found;
}

std::optional<FileProgress> FileTableModel::progressOf(int row) const
{
    const auto found = m_progress.constFind(m_files.at(row).path());
    if (found == m_progress.cend())
        return std::nullopt;
    return *found;
}

QString FileTableModel::deviceText(const FileModel& file)
{
    QStringList parts;
    // Make and model are joined with one space, skipping absent or empty parts: a make alone gives
    // just the make, and neither gives an empty string.
    for (const auto& part : {file.exifMake(), file.exifModel()}) {
        if (part && !part->isEmpty())
            parts << *part;
    }
    return parts.join(u' ');
}

QString FileTableModel::cameraText(const FileModel& file) const
{
    // A per-file camera is used only when its flag is set and both its brand and model are
    // present. Otherwise the global choice is used when both its parts are non-empty; otherwise
    // the cell is empty.
    if (file.useCustomCamera() && file.customBrand() && file.customModel())
        return *file.customBrand() + u' ' + *file.customModel();
    if (!m_globalBrand.isEmpty() && !m_globalModel.isEmpty())
        return m_globalBrand + u' ' + m_globalModel;
    return {};
}

bool FileTableModel::isExifUnread(const FileModel& file)
{
    return !file.exifMake() && !file.exifModel() && !file.exifDateTime() && !file.exifLens();
}

void FileTableModel::append(const QList<FileModel>& files)
{
    if (files.isEmpty())
        return;
    const int first = int(m_files.size());
    beginInsertRows({}, first, first + int(files.size()) - 1);
    m_files << files;
    // The index is updated before endInsertRows, so rowOf already answers for the new paths when
    // the insert is announced as finished.
    reindexFrom(first);
    endInsertRows();
}

void FileTableModel::removeAt(int row)
{
    if (row < 0 || row >= m_files.size())
        return;
    beginRemoveRows({}, row, row);
    // Removing row 2 of 5 drops its path; reindexFrom(2) then rewrites the two files that moved up
    // to rows 2 and 3.
    m_rowByPath.remove(m_files.at(row).path());
    m_files.removeAt(row);
    reindexFrom(row);
    endRemoveRows();
}

void FileTableModel::clear()
{
    if (m_files.isEmpty())
        return;
    // Progress entries are left in place; only clearProgress empties them.
    beginRemoveRows({}, 0, int(m_files.size()) - 1);
    m_files.clear();
    m_rowByPath.clear();
    endRemoveRows();
}

void FileTableModel::replace(int row, const FileModel& file)
{
    if (row < 0 || row >= m_files.size())
        return;
    if (file.path() != m_files.at(row).path()) {
        m_rowByPath.remove(m_files.at(row).path());
        m_rowByPath.insert(file.path(), row);
    }
    m_files[row] = file;
    rowChanged(row);
}

void FileTableModel::setProgress(const QString& path, const FileProgress& progress)
{
    // The progress is stored even when no row has this path; a repaint is requested only for a row
    // that does.
    m_progress.insert(path, progress);
    if (const auto row = rowOf(path))
        rowChanged(*row);
}

void FileTableModel::clearProgress()
{
    // The hash is emptied before the loop, so data() already sees no progress when each repaint is
    // announced.
    const QHash<QString, FileProgress> cleared = std::exchange(m_progress, {});
    for (auto it = cleared.cbegin(); it != cleared.cend(); ++it) {
        if (const auto row = rowOf(it.key()))
            rowChanged(*row);
    }
}

void FileTableModel::setGlobalCamera(const QString& brand, const QString& model)
{
    // Unchanged values return early, which avoids repainting every row.
    if (brand == m_globalBrand && model == m_globalModel)
        return;
    m_globalBrand = brand;
    m_globalModel = model;
    allRowsChanged();
}

void FileTableModel::setProcessing(bool processing)
{
    if (processing == m_isProcessing)
        return;
    m_isProcessing = processing;
    allRowsChanged();
}

void FileTableModel::reindexFrom(int row)
{
    for (int i = row; i < m_files.size(); ++i)
        m_rowByPath.insert(m_files.at(i).path(), i);
}

void FileTableModel::rowChanged(int row)
{
    emit dataChanged(index(row, 0), index(row, columnCountValue - 1));
}

void FileTableModel::allRowsChanged()
{
    if (!m_files.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_files.size()) - 1, columnCountValue - 1));
}

} // namespace velto

#include "workflow/file_table_model.h"

#include "run/run_plan.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <utility>

namespace velto {

FileTableModel::FileTableModel(CurrentLocalizations localizations, QObject* parent)
    : QAbstractTableModel(parent), m_localizations(std::move(localizations))
{}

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
    if (!index.isValid() || index.row() >= m_files.size())
        return {};
    const FileModel& file = m_files.at(index.row());
    const auto column = Column(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return cellText(file, index.row(), column);
    case Qt::AccessibleTextRole:
        // The delete button has no text of its own; the status says itself first.
        if (column == actionsColumn && !m_isProcessing) {
            const QString status = statusText(index.row());
            return status.isEmpty()
                       ? m_localizations().removeFile()
                       : status + QStringLiteral("; ") + m_localizations().removeFile();
        }
        if (column == deviceColumn)
            return deviceDescription(file, index.row());
        return cellText(file, index.row(), column);
    case Qt::AccessibleDescriptionRole:
        if (column == nameColumn) {
            if (const auto output = plannedOutputOf(index.row()))
                return m_localizations().plannedOutput(*output);
        }
        return {};
    case Qt::ToolTipRole:
        if (column == nameColumn) {
            QString tip = file.name() + u'\n' + file.path();
            if (const auto output = plannedOutputOf(index.row()))
                tip += u'\n' + m_localizations().plannedOutput(*output);
            return tip;
        }
        if (column == deviceColumn)
            return deviceDescription(file, index.row());
        if (column == cameraColumn)
            return cellText(file, index.row(), column);
        if (column == actionsColumn && rowStatus(index.row()) != RowStatus::inRun) {
            const auto outcome = outcomeOf(index.row());
            if (outcome && outcome->outputPath)
                return m_localizations().plannedOutput(*outcome->outputPath);
            const QString status = statusText(index.row());
            return status.isEmpty() ? QVariant() : QVariant(status);
        }
        return {};
    case copyTextRole: {
        QString text;
        if (column == nameColumn)
            text = file.name();
        else if (column == deviceColumn)
            text = deviceText(file);
        else if (column == capturedColumn)
            text = file.exifDateTime().value_or(QString());
        else if (column == actionsColumn)
            text = statusText(index.row());
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    case rowStatusRole:
        return int(rowStatus(index.row()));
    case Qt::TextAlignmentRole:
        if (column == indexColumn)
            return int(Qt::AlignCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QString FileTableModel::cellText(const FileModel& file, int row, Column column) const
{
    const AppLocalizations& l10n = m_localizations();
    const QString none = QStringLiteral("—");
    switch (column) {
    case indexColumn:
        return QString::number(row + 1);
    case nameColumn:
        return file.name();
    case sizeColumn:
        return file.formattedSize();
    case deviceColumn: {
        if (isUnread(row))
            return l10n.loading();
        const QString device = deviceText(file);
        return device.isEmpty() ? none : device;
    }
    case capturedColumn:
        if (isUnread(row))
            return l10n.loading();
        return file.exifDateTime().value_or(QString()).isEmpty() ? none : *file.exifDateTime();
    case cameraColumn: {
        const QString camera = cameraText(file);
        return camera.isEmpty() ? l10n.selectModel() : camera;
    }
    case actionsColumn:
        return rowStatus(row) == RowStatus::inRun ? progressText(progressOf(row), l10n)
                                                  : statusText(row);
    case columnCountValue:
        break;
    }
    return {};
}

QString FileTableModel::deviceDescription(const FileModel& file, int row) const
{
    QString text = cellText(file, row, deviceColumn);
    if (const auto original = file.originalCamera(); original && !isUnread(row))
        text += u'\n' + m_localizations().rewrittenFrom(*original);
    return text;
}

QVariant FileTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    const AppLocalizations& l10n = m_localizations();
    switch (Column(section)) {
    case indexColumn:
        return l10n.columnIndex();
    case nameColumn:
        return l10n.columnFileName();
    case sizeColumn:
        return l10n.columnSize();
    case deviceColumn:
        return l10n.columnDevice();
    case capturedColumn:
        return l10n.columnCapturedAt();
    case cameraColumn:
        return l10n.columnCameraModel();
    case actionsColumn:
        return l10n.columnActions();
    case columnCountValue:
        break;
    }
    return {};
}

void FileTableModel::retranslate()
{
    emit headerDataChanged(Qt::Horizontal, 0, columnCountValue - 1);
    allRowsChanged();
}

QString FileTableModel::statusLabel(FileProcessStatus status, const AppLocalizations& l10n)
{
    switch (status) {
    case FileProcessStatus::converting:
        return l10n.statusConverting();
    case FileProcessStatus::writing:
        return l10n.statusWriting();
    case FileProcessStatus::done:
        return l10n.statusDone();
    case FileProcessStatus::failed:
        return l10n.statusFailed();
    case FileProcessStatus::skipped:
    case FileProcessStatus::cancelled:
        return l10n.statusSkipped();
    case FileProcessStatus::queued:
        break;
    }
    return l10n.statusQueued();
}

QString FileTableModel::progressText(const std::optional<FileProgress>& progress,
                                     const AppLocalizations& l10n)
{
    if (!progress)
        return l10n.statusQueued() + QStringLiteral("…");
    const double percent = std::clamp(progress->percent(), 0.0, 100.0);
    // At least one digit after the point: 50 reads "50.0", 33.25 "33.25".
    const QString number = percent == std::floor(percent) ? QString::number(percent, 'f', 1)
                                                          : QString::number(percent);
    return statusLabel(progress->status(), l10n) + u' ' + number + u'%';
}

FileTableModel::RowStatus FileTableModel::rowStatus(int row) const
{
    const QString& path = m_files.at(row).path();
    if (m_isProcessing && m_runPaths.contains(path))
        return RowStatus::inRun;
    if (const auto outcome = m_outcomes.constFind(path); outcome != m_outcomes.cend()) {
        switch (outcome->outcome) {
        case FileOutcome::done:
            return RowStatus::done;
        case FileOutcome::failed:
            return RowStatus::failed;
        case FileOutcome::skipped:
            return RowStatus::skipped;
        case FileOutcome::cancelled:
            return RowStatus::stopped;
        }
    }
    if (m_readFailures.contains(path))
        return RowStatus::notReadable;
    return RowStatus::none;
}

QString FileTableModel::statusWord(int row) const
{
    const AppLocalizations& l10n = m_localizations();
    switch (rowStatus(row)) {
    case RowStatus::done:
        return l10n.statusDone();
    case RowStatus::failed:
        return l10n.statusFailed();
    case RowStatus::skipped:
        return l10n.statusSkipped();
    case RowStatus::stopped:
        return l10n.statusStopped();
    case RowStatus::notReadable:
        return l10n.notReadable();
    case RowStatus::inRun:
        return progressText(progressOf(row), l10n);
    case RowStatus::none:
        break;
    }
    return {};
}

QString FileTableModel::statusText(int row) const
{
    const QString word = statusWord(row);
    const RowStatus status = rowStatus(row);
    if (status == RowStatus::notReadable)
        return word + QStringLiteral(": ") + *readFailure(row);
    const std::optional<ProcessResult> outcome = outcomeOf(row);
    if (!outcome || status == RowStatus::inRun)
        return word;
    if (outcome->outputPath)
        return word + QStringLiteral(": ") + outcome->outputPath->section(u'/', -1);
    if (outcome->reason && status != RowStatus::stopped)
        return word + QStringLiteral(": ") + *outcome->reason;
    return word;
}

std::optional<ProcessResult> FileTableModel::outcomeOf(int row) const
{
    const auto found = m_outcomes.constFind(m_files.at(row).path());
    if (found == m_outcomes.cend())
        return std::nullopt;
    return *found;
}

std::optional<QString> FileTableModel::plannedOutputOf(int row) const
{
    if (!m_outputLocation)
        return std::nullopt;
    OutputLocation location;
    try {
        location = m_outputLocation();
    } catch (const std::exception&) {
        return std::nullopt; // the settings cannot be read: no promise is shown
    }
    const RunPlan plan = planRun(m_files, {m_globalBrand, m_globalModel}, location);
    const QString& path = m_files.at(row).path();
    for (const PlannedFile& planned : plan.files) {
        if (planned.file.path() == path)
            return planned.finalOutputPath;
    }
    return std::nullopt;
}

void FileTableModel::setOutputLocationSource(std::function<OutputLocation()> source)
{
    m_outputLocation = std::move(source);
}

void FileTableModel::beginRun(const QList<FileModel>& files)
{
    m_runPaths.clear();
    for (const FileModel& file : files) {
        m_runPaths.insert(file.path());
        m_outcomes.remove(file.path());
        m_progress.remove(file.path());
    }
    if (m_isProcessing)
        allRowsChanged();
    setProcessing(true);
}

void FileTableModel::setOutcome(const ProcessResult& result)
{
    m_outcomes.insert(result.filePath, result);
    if (const auto row = rowOf(result.filePath))
        rowChanged(*row);
}

void FileTableModel::endRun()
{
    setProcessing(false);
    m_runPaths.clear();
    allRowsChanged();
}

void FileTableModel::forgetOutcomesWhoseCameraChanged(const TargetCamera& before)
{
    const TargetCamera now{m_globalBrand, m_globalModel};
    for (const FileModel& file : std::as_const(m_files)) {
        if (file.targetCamera(before) != file.targetCamera(now))
            m_outcomes.remove(file.path());
    }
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
    const QString make = file.exifMake().value_or(QString()).trimmed();
    const QString model = file.exifModel().value_or(QString()).trimmed();
    // Many models repeat the make ("Canon" "Canon EOS R5", "NIKON CORPORATION" "NIKON Z 9"):
    // the model alone then, as the camera names itself.
    const QString brand = make.section(u' ', 0, 0);
    if (model.isEmpty())
        return make;
    if (make.isEmpty() || model.startsWith(brand, Qt::CaseInsensitive))
        return model;
    return make + u' ' + model;
}

QString FileTableModel::cameraText(const FileModel& file) const
{
    const TargetCamera camera = file.targetCamera({m_globalBrand, m_globalModel});
    return camera.isComplete() ? camera.text() : QString();
}

bool FileTableModel::isUnread(int row) const
{
    return m_unread.contains(m_files.at(row).path());
}

std::optional<QString> FileTableModel::readFailure(int row) const
{
    const auto found = m_readFailures.constFind(m_files.at(row).path());
    if (found == m_readFailures.cend())
        return std::nullopt;
    return *found;
}

void FileTableModel::append(const QList<FileModel>& files)
{
    if (files.isEmpty())
        return;
    const int first = int(m_files.size());
    beginInsertRows({}, first, first + int(files.size()) - 1);
    m_files << files;
    for (const FileModel& file : files)
        m_unread.insert(file.path());
    reindexFrom(first);
    endInsertRows();
}

void FileTableModel::removeAt(int row)
{
    if (row < 0 || row >= m_files.size())
        return;
    beginRemoveRows({}, row, row);
    const QString& path = m_files.at(row).path();
    m_rowByPath.remove(path);
    m_unread.remove(path);
    m_readFailures.remove(path);
    m_outcomes.remove(path);
    m_files.removeAt(row);
    reindexFrom(row);
    endRemoveRows();
}

void FileTableModel::clear()
{
    if (m_files.isEmpty())
        return;
    beginRemoveRows({}, 0, int(m_files.size()) - 1);
    m_files.clear();
    m_rowByPath.clear();
    m_unread.clear();
    m_readFailures.clear();
    m_outcomes.clear();
    endRemoveRows();
}

void FileTableModel::replace(int row, const FileModel& file)
{
    if (row < 0 || row >= m_files.size())
        return;
    const TargetCamera global{m_globalBrand, m_globalModel};
    if (file.path() != m_files.at(row).path()) {
        m_outcomes.remove(m_files.at(row).path());
        m_rowByPath.remove(m_files.at(row).path());
        m_rowByPath.insert(file.path(), row);
    } else if (file.targetCamera(global) != m_files.at(row).targetCamera(global)) {
        m_outcomes.remove(file.path());
    }
    m_files[row] = file;
    rowChanged(row);
}

void FileTableModel::setRead(int row, const std::optional<FileModel>& record,
                             const std::optional<QString>& failure)
{
    if (row < 0 || row >= m_files.size())
        return;
    const QString path = m_files.at(row).path();
    if (record && record->path() == path)
        m_files[row] = *record;
    m_unread.remove(path);
    if (failure)
        m_readFailures.insert(path, *failure);
    else
        m_readFailures.remove(path);
    rowChanged(row);
}

void FileTableModel::setProgress(const QString& path, const FileProgress& progress)
{
    m_progress.insert(path, progress);
    if (const auto row = rowOf(path))
        rowChanged(*row);
}

void FileTableModel::clearProgress()
{
    const QHash<QString, FileProgress> cleared = std::exchange(m_progress, {});
    for (auto it = cleared.cbegin(); it != cleared.cend(); ++it) {
        if (const auto row = rowOf(it.key()))
            rowChanged(*row);
    }
}

void FileTableModel::setGlobalCamera(const QString& brand, const QString& model)
{
    if (brand == m_globalBrand && model == m_globalModel)
        return;
    const TargetCamera before{m_globalBrand, m_globalModel};
    m_globalBrand = brand;
    m_globalModel = model;
    forgetOutcomesWhoseCameraChanged(before);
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

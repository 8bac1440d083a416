#include "run/run_plan.h"

#include "camera/camera_database.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace velto {
namespace {

QString nameWithoutLastExtension(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

// What file systems allow for one name (Linux and macOS alike), in bytes.
constexpr qsizetype kLongestFileName = 255;

// Why the output names cannot be created, or none.
std::optional<QString> nameProblem(const QString& temp, const QString& final)
{
    for (const QString& path : {temp, final}) {
        const QString name = QFileInfo(path).fileName();
        if (name.toUtf8().size() > kLongestFileName) {
            return QStringLiteral("the output name \"%1\" would be longer than the %2 bytes a "
                                  "file name may have")
                .arg(name)
                .arg(kLongestFileName);
        }
    }
    return std::nullopt;
}

QString outputFolderFor(const FileModel& file, const OutputLocation& output)
{
    if (const auto folder = output.customFolder())
        return QDir::cleanPath(*folder);
    return QFileInfo(file.path()).absolutePath();
}

// Output names for a run: no two files share one, and none is one of the run's sources.
// Compared without letter case, as photo volumes often ignore it.
class OutputNames {
public:
    explicit OutputNames(const QList<FileModel>& files)
    {
        for (const FileModel& file : files)
            m_sources.insert(QFileInfo(file.path()).absoluteFilePath().toLower());
    }

    std::pair<QString, QString> reserve(const QString& folder, const QString& baseName)
    {
        for (int n = 1;; ++n) {
            const QString stem = n == 1 ? baseName : QStringLiteral("%1-%2").arg(baseName).arg(n);
            const QString temp =
                QDir::cleanPath(folder + u'/' + stem + QStringLiteral("_temp.dng"));
            const QString final =
                QDir::cleanPath(folder + u'/' + stem + QStringLiteral("_modified.dng"));
            const QString key = QDir::cleanPath(folder + u'/' + stem).toLower();
            if (m_taken.contains(key) || m_sources.contains(temp.toLower()) ||
                m_sources.contains(final.toLower()))
                continue;
            m_taken.insert(key);
            return {temp, final};
        }
    }

private:
    QSet<QString> m_sources;
    QSet<QString> m_taken;
};

} // namespace

std::optional<CameraIdentity> identityToWrite(const FileModel& file, const TargetCamera& global)
{
    const TargetCamera camera = file.targetCamera(global);
    if (!camera.isComplete())
        return std::nullopt;
    return CameraDatabase::identityFor(camera.brand, camera.model);
}

RunPlan planRun(const QList<FileModel>& files, const TargetCamera& global,
                const OutputLocation& output)
{
    RunPlan plan;
    OutputNames names(files);
    for (const FileModel& file : files) {
        const std::optional<CameraIdentity> identity = identityToWrite(file, global);
        if (!identity) {
            plan.rejected << ProcessResult{.outcome = FileOutcome::failed,
                                           .message = QStringLiteral("缺少相机设置信息"),
                                           .filePath = file.path(),
                                           .reason = QStringLiteral("no camera is chosen for it")};
            continue;
        }
        const auto [temp, final] =
            names.reserve(outputFolderFor(file, output), nameWithoutLastExtension(file.name()));
        if (const auto problem = nameProblem(temp, final)) {
            plan.rejected << ProcessResult{.outcome = FileOutcome::failed,
                                           .message = QStringLiteral("输出文件名过长"),
                                           .filePath = file.path(),
                                           .reason = *problem};
            continue;
        }
        plan.files.append({file, *identity, temp, final});
    }
    return plan;
}

} // namespace velto

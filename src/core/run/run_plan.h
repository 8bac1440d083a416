#pragma once

#include "camera/camera_identity.h"
#include "camera/target_camera.h"
#include "photos/file_model.h"
#include "run/process_status.h"
#include "settings/app_settings.h"

#include <QList>
#include <QString>

#include <optional>

namespace velto {

// One file a run will process: what to write and where.
struct PlannedFile {
    FileModel file;
    CameraIdentity identity;
    QString tempDngPath;
    QString finalOutputPath;
};

// A run's plan: the files it processes, in input order, and those it cannot (no complete
// camera), as their results.
struct RunPlan {
    QList<PlannedFile> files;
    QList<ProcessResult> rejected;
};

// The identity of the file's target camera (FileModel::targetCamera), or none when its
// brand or model is missing, so the file is rejected.
std::optional<CameraIdentity> identityToWrite(const FileModel& file, const TargetCamera& global);

// Plans a run without touching the disk. Each output goes into the custom folder of
// `output` or beside its source as "<name>_modified.dng", <name> being the input's name
// without its last extension; "<name>_temp.dng" beside it is the longest name the run may
// need there, so a name too long for the file system is found here. (The run itself works
// in a private folder, see WorkFolders.) No two files share an output: in plan order, a
// later input whose name would collide in the same folder (letter case ignored), or whose
// output would be one of the run's sources, gets "<name>-2", "<name>-3", … instead.
RunPlan planRun(const QList<FileModel>& files, const TargetCamera& global,
                const OutputLocation& output);

} // namespace velto

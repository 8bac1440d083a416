#pragma once

#include "camera/target_camera.h"
#include "exiftool/exiftool_client.h"
#include "photos/file_model.h"
#include "run/process_status.h"
#include "run/run_cancellation.h"
#include "run/run_plan.h"
#include "run/step_outcome.h"
#include "run/work_folders.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velto {

class DngConversion;

// How a run works: the size of each worker pool (values below 1 count as 1), the camera
// chosen for all files (parts left empty when not chosen), the Adobe DNG Converter found for
// it (none: photos that are not DNGs fail), and what may stop it.
// What a run does where a planned output already exists: leave it and skip the photo
// (reported skipped, "the output exists"), replace it, or keep it and write the new output
// under the first free name "<name>_modified-2.dng", "-3", ….
enum class ExistingOutputs { skip, replace, keepBoth };

struct PipelineOptions {
    int convertConcurrency = 1;
    int writeConcurrency = 1;
    TargetCamera camera{};
    std::optional<QString> converter{};
    const RunCancellation* cancellation = nullptr;
    ExistingOutputs existing = ExistingOutputs::skip;
};

// Where a run reports: one line per step, the finished count after each file, and every
// progress report of each file.
struct PipelineCallbacks {
    std::function<void(int finished, int total)> onProgress = [](int, int) {
    };
    std::function<void(const FileModel&, const FileProgress&)> onFileProgress =
        [](const FileModel&, const FileProgress&) {
        };
};

using ExifToolClientFactory = std::function<std::unique_ptr<ExifToolClient>()>;

// One run of the pipeline over a plan: each worker takes one file at a time through every
// step: a photo that is not a DNG is converted into a temporary DNG of its own and tagged
// there; a DNG is written, tagged, from its source straight into its temporary file. The
// worker's ExifTool does the tagging, and the file then moves to its final name.
//
// What it promises beyond the steps themselves:
// - Temporary files live in the run's private working folder beside their output
//   (WorkFolders), so no other user or run can touch them, and the last step is one rename
//   of the run's own file onto the output name: nothing is copied over an existing path and
//   no link there is followed; where the rename is refused, the file fails with the reason.
// - A file that fails or is cancelled leaves nothing behind, and the run's end removes its
//   working folders; a run that was killed leaves them to the next run into the folder.
// - A writer whose ExifTool died starts a new one and tries the file once more; only a
//   file that fails again is reported failed.
// - A run starts no more writers than it has files, and holds at most one temporary file
//   per writer at a time.
// - A cancelled run starts no new file, ends the converter and ExifTool processes it
//   started, and reports every unfinished file as cancelled.
class ProcessingRun {
public:
    ProcessingRun(PipelineOptions options, PipelineCallbacks callbacks,
                  ExifToolClientFactory makeClient);
    ~ProcessingRun();

    // Runs `plan` with `conversion`. Results: the plan's rejected files first, then the
    // others in plan order (so a file given twice has its results in the order given).
    // Outputs that exist are handled as PipelineOptions::existing says, when the run starts
    // and again at the last step, when one appeared meanwhile. Fails as a
    // whole only when an output folder cannot be created or no ExifTool can be started at all.
    QCoro::Task<QList<ProcessResult>> execute(RunPlan plan, const DngConversion& conversion);

private:
    struct Job;

    bool cancelled() const;
    QCoro::Task<> processAll(const DngConversion& conversion);
    QCoro::Task<> convertOne(Job& job, const DngConversion& conversion);
    QCoro::Task<> writeOne(Job& job, std::unique_ptr<ExifToolClient>& client);
    // A new ExifTool in place of one that died; false (with the reason kept) when none
    // can be started.
    QCoro::Task<bool> replaceWriter(std::unique_ptr<ExifToolClient>& client);
    // Gives the job's file its output name, as PipelineOptions::existing says.
    void moveToOutput(Job& job);
    void skipForExistingOutput(Job& job);
    void finish(Job& job, ProcessResult result, const FileProgress& progress);
    void fail(Job& job, double percent, const QString& message, const QString& reason);
    void finishUnfinished();
    static void removeLeftovers(const Job& job);

    PipelineOptions m_options;
    PipelineCallbacks m_callbacks;
    ExifToolClientFactory m_makeClient;
    WorkFolders m_workFolders;
    std::vector<Job> m_jobs;
    QList<Job*> m_queue;
    std::vector<std::unique_ptr<ExifToolClient>> m_clients;
    int m_total = 0;
    int m_finished = 0;
    // Why a writer could not get a new ExifTool; files no writer took fail with it.
    std::optional<QString> m_writersLost;
};

} // namespace velto

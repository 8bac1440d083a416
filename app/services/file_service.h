#pragma once

#include "models/camera_identity.h"
#include "models/file_model.h"
#include "models/process_status.h"
#include "platform/preference_store.h"
#include "services/exiftool_client.h"
#include "services/exiftool_service.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace velto {

// Builds file records from disk and runs the processing pipeline: plan every file,
// convert each to a temporary DNG with a pool of conversion workers, then write the
// target camera into each with a pool of writers, each owning one stay-open ExifTool.
// The application holds one instance.
class FileService {
public:
    using LogCallback = std::function<void(const QString&)>;
    using ProgressCallback = std::function<void(int finished, int total)>;
    using FileProgressCallback = std::function<void(const FileModel&, const FileProgress&)>;
    using ClientFactory = std::function<std::unique_ptr<ExifToolClient>()>;

    // Output settings are read through `store` for every planned file. Writers' clients
    // come from `makeClient`, by default clients of `exifTool`'s locator.
    FileService(ExifToolService& exifTool, PreferenceStore& store, ClientFactory makeClient = {});

    // The record with file facts only; none when no file exists there or anything fails.
    std::optional<FileModel> createFileModelBasic(const QString& path) const;

    // The record with file facts and the EXIF summary (missing values stay absent); none
    // when no file exists there or anything fails.
    QCoro::Task<std::optional<FileModel>> createFileModel(QString path);

    // Runs the whole pipeline over its own copy of `files`. Completes with one result per
    // file: first those rejected in planning (no complete camera), in input order, then
    // the others in the order their writing finished. Fails only as a whole: an output
    // folder that cannot be created, an ExifTool that cannot be started, or a worker's
    // unexpected error; writer processes are shut down on every path.
    //
    // Two files of a run never share an output: in plan order, the first input keeps
    // "<name>_temp.dng" / "<name>_modified.dng" and a later one whose name would collide
    // in the same folder (letter case ignored), or whose output would be one of the run's
    // source files, gets "<name>-2", "<name>-3", … instead.
    QCoro::Task<QList<ProcessResult>>
    processFilesPipeline(QList<FileModel> files, int convertConcurrency,
                         std::optional<QString> brand, std::optional<QString> model,
                         LogCallback onLog, ProgressCallback onProgress,
                         FileProgressCallback onFileProgress, int writeConcurrency);

    // The extensions of the files the application accepts, as the file dialog offers
    // them: 21 RAW and DNG extensions in lower case, then the same in upper case.
    static const QStringList& rawAllowedExtensions();

    // The identity written into a file's output: that of its own camera when it uses one
    // and has it, else of the global camera (each of brand and model on its own). None when
    // the brand or the model is missing, so the file is rejected.
    static std::optional<CameraIdentity> identityToWrite(const FileModel& file,
                                                         const std::optional<QString>& brand,
                                                         const std::optional<QString>& model);

private:
    struct PlanEntry;

    ExifToolService& m_exifTool;
    PreferenceStore& m_store;
    ClientFactory m_makeClient;
};

} // namespace velto

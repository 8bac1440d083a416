#pragma once

#include "exiftool/exiftool_client.h"
#include "exiftool/exiftool_service.h"
#include "photos/file_model.h"
#include "run/process_status.h"
#include "run/processing_run.h"
#include "settings/app_settings.h"
#include "settings/preference_store.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velto {

// Builds file records from disk and runs the processing pipeline: plan every file,
// convert each to a temporary DNG with a pool of conversion workers, then write the
// target camera into each with a pool of writers, each owning one stay-open ExifTool, and
// move it to its final name. The application holds one instance.
class FileService {
public:
    using ClientFactory = ExifToolClientFactory;

    using PipelineOptions = velto::PipelineOptions;
    using PipelineCallbacks = velto::PipelineCallbacks;

    // The output location is read through `store` once per run; the converter is the one
    // the caller found for the run (PipelineOptions). Writers' clients come from
    // `makeClient`, by default clients of `exifTool`'s locator.
    FileService(ExifToolService& exifTool, PreferenceStore& store, ClientFactory makeClient = {});

    // The record with file facts only; none when no file exists there or anything fails.
    std::optional<FileModel> createFileModelBasic(const QString& path) const;

    // The record with file facts and the EXIF summary, or why the file cannot be read as
    // a photograph (see ExifToolService::readExif).
    struct FileRead {
        std::optional<FileModel> record;
        std::optional<QString> error;
    };
    QCoro::Task<FileRead> readFile(QString path);
    // The same for several files, in their order, with one ExifTool command for them.
    QCoro::Task<QList<FileRead>> readFiles(QStringList paths);
    // How many of `queued` photos one of readersAtOnce() readers takes into one readFiles:
    // several, as an ExifTool command costs as much as a small photo, but never so many
    // that another reader would wait with nothing to do.
    qsizetype photosPerRead(qsizetype queued) const
    {
        return std::clamp<qsizetype>(queued / std::max(1, readersAtOnce()), 1, 8);
    }

    // How many readFile calls do work at once: the size of ExifTool's read pool. Callers
    // with many photos keep this many reads going; more would only wait for a process.
    int readersAtOnce() const { return m_exifTool.readPool().size(); }

    // Runs the whole pipeline over its own copy of `files`, planned by planRun and carried
    // out by a ProcessingRun. Completes with one result per file: first those rejected in
    // planning, in input order, then the others in the order they finished, then those a
    // cancellation stopped; a success names its output, a failure its reason. Fails only
    // as a whole: an output folder that cannot be created, an ExifTool that cannot be
    // started, or a worker's unexpected error; writer processes are shut down on every
    // path.
    QCoro::Task<QList<ProcessResult>> processFilesPipeline(QList<FileModel> files,
                                                           PipelineOptions options,
                                                           PipelineCallbacks callbacks);

    // How many of the outputs a run of `files` would write exist already.
    int existingOutputsOf(const QList<FileModel>& files, const TargetCamera& camera) const;

    // The extensions of the files the application accepts, as the file dialog offers
    // them: 21 RAW and DNG extensions in lower case, then the same in upper case.
    static const QStringList& rawAllowedExtensions();

private:
    OutputLocation outputLocation() const;

    ExifToolService& m_exifTool;
    PreferenceStore& m_store;
    ClientFactory m_makeClient;
};

} // namespace velto

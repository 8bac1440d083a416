#pragma once

#include "converter/dng_converter_resolver.h"
#include "run/file_service.h"
#include "settings/settings_keys.h"
#include "support/dng_writer.h"
#include "support/exiftool_fixture.h"
#include "support/file_contents.h"
#include "support/scoped_environment.h"
#include "support/wait_for.h"

#include <QDir>
#include <QFile>

namespace velto::testing {

struct ProgressReport {
    QString name;
    FileProgress progress;
};

// Runs the pipeline over generated DNGs and stand-in RAW files with the real ExifTool
// behind a logging wrapper and a stand-in converter, recording every report.
class PipelineFixture : public ExifToolFixture {
protected:
    void SetUp() override
    {
        ExifToolFixture::SetUp();
        m_environment.set("EXIFTOOL_LOG", path("exiftool.log").toUtf8());
        m_environment.set("CONVERTER_LOG", path("converter.log").toUtf8());
        m_environment.set("TEMPLATE_DNG", path("template.dng").toUtf8());
        ASSERT_TRUE(writeTestDng(path("template.dng")));
        m_store.values.insert(settings::kExifToolPath,
                              writeScript("exiftool", kLoggingExifToolScript));
        m_environment.set("DNG_CONVERTER_PATH",
                          writeScript("converter", kStandInConverterScript).toUtf8());
    }

    FileModel dng(const QString& relative, DngTags tags = {})
    {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).path());
        EXPECT_TRUE(writeTestDng(file, tags));
        return *m_service.createFileModelBasic(file);
    }

    FileModel raw(const QString& relative)
    {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).path());
        QFile created(file);
        EXPECT_TRUE(created.open(QIODevice::WriteOnly));
        created.write("raw sensor data of " + relative.toUtf8());
        created.close();
        return *m_service.createFileModelBasic(file);
    }

    static FileModel withCamera(const FileModel& file, const QString& brand, const QString& model)
    {
        return file.copyWith({.customBrand = brand, .customModel = model, .useCustomCamera = true});
    }

    QList<ProcessResult> run(const QList<FileModel>& files, std::optional<QString> brand,
                             std::optional<QString> model, int concurrency = 4,
                             const RunCancellation* cancellation = nullptr,
                             ExistingOutputs existing = ExistingOutputs::skip)
    {
        m_reports.clear();
        m_progress.clear();
        FileService::PipelineCallbacks callbacks;
        callbacks.onProgress = [this](int done, int total) {
            m_progress << std::make_pair(done, total);
        };
        callbacks.onFileProgress = [this](const FileModel& file, const FileProgress& progress) {
            m_reports << ProgressReport{file.name(), progress};
        };
        // The converter is looked for as a run from the window or the command line does.
        const bool needsConverter = std::any_of(
            files.begin(), files.end(), [](const FileModel& file) { return !file.isDng(); });
        const std::optional<QString> converter =
            needsConverter ? m_resolver.detect().path : std::nullopt;
        return waitForTask(m_service.processFilesPipeline(files,
                                                          {concurrency,
                                                           concurrency,
                                                           {brand.value_or(""), model.value_or("")},
                                                           converter,
                                                           cancellation,
                                                           existing},
                                                          std::move(callbacks)));
    }

    QList<FileProgress> reportsOf(const QString& name) const
    {
        QList<FileProgress> reports;
        for (const ProgressReport& report : m_reports) {
            if (report.name == name)
                reports << report.progress;
        }
        return reports;
    }

    QStringList logLines(const QString& file) const { return fileLines(path(file)); }

    // Files and folders in `relative` (hidden ones too), by name.
    QStringList entriesOf(const QString& relative) const
    {
        return QDir(path(relative))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    QJsonObject tagsOf(const QString& file) { return waitForTask(m_exifTool.readExif(file)).tags; }

    ScopedEnvironment m_environment;
    DngConverterResolver m_resolver{m_store, path("Applications")};
    ExifToolService m_exifTool{m_locator};
    FileService m_service{m_exifTool, m_store};
    QList<ProgressReport> m_reports;
    QList<std::pair<int, int>> m_progress;
};

} // namespace velto::testing

#pragma once

#include "core_services.h"
#include "settings/settings_keys.h"
#include "support/debug_log_capture.h"
#include "support/dng_writer.h"
#include "support/exiftool_fixture.h"
#include "support/fake_platform.h"
#include "support/file_contents.h"
#include "support/printers.h"
#include "support/scoped_environment.h"
#include "support/wait_for.h"
#include "workflow/run_questions.h"
#include "workflow/workflow.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>

namespace velto::testing {

// What the workflow told the person and asked the window for.
class NoticeRecorder {
public:
    explicit NoticeRecorder(Workflow& workflow)
    {
        const auto record = [this](const Notice& notice) {
            notices << notice;
        };
        QObject::connect(&workflow.intake(), &FileIntake::notice, record);
        QObject::connect(&workflow.cameras(), &CameraChoice::notice, record);
        QObject::connect(&workflow.converter(), &ConverterStatus::notice, record);
        QObject::connect(&workflow.run(), &RunController::notice, record);
        QObject::connect(&workflow.converter(), &ConverterStatus::installDialogRequested,
                         [this] { ++installDialogs; });
        QObject::connect(&workflow.converter(), &ConverterStatus::downloadGuideRequested,
                         [this] { ++downloadGuides; });
    }

    QStringList messages() const
    {
        QStringList texts;
        for (const Notice& notice : notices)
            texts << notice.message;
        return texts;
    }

    QList<Notice> notices;
    int installDialogs = 0;
    int downloadGuides = 0;
};

// Answers a run's questions as told, and remembers what was asked.
class FakeRunQuestions : public RunQuestions {
public:
    QCoro::Task<std::optional<ExistingOutputs>> askAboutExistingOutputs(int count) override
    {
        existingAsked << count;
        co_return existingAnswer;
    }
    QCoro::Task<ConverterAnswer> askAboutMissingConverter(int rawCount, int dngCount) override
    {
        converterAsked << std::make_pair(rawCount, dngCount);
        co_return converterAnswer;
    }

    std::optional<ExistingOutputs> existingAnswer = ExistingOutputs::skip;
    ConverterAnswer converterAnswer = ConverterAnswer::processDngOnly;
    QList<int> existingAsked;
    QList<std::pair<int, int>> converterAsked;
};

// The window's logic without a window, in English, over fake platform services, the real
// ExifTool behind a logging wrapper and, once installed, the stand-in converter.
class WorkflowFixture : public ExifToolFixture {
protected:
    void SetUp() override
    {
        ExifToolFixture::SetUp();
        ASSERT_FALSE(QCoreApplication::instance()->inherits("QGuiApplication"))
            << "the workflow runs without a window system";
        m_environment.set("EXIFTOOL_LOG", path("exiftool.log").toUtf8());
        m_environment.set("CONVERTER_LOG", path("converter.log").toUtf8());
        m_environment.set("TEMPLATE_DNG", path("template.dng").toUtf8());
        m_environment.unset("DNG_CONVERTER_PATH");
        m_environment.set("HOME", path("home").toUtf8());
        ASSERT_TRUE(writeTestDng(path("template.dng")));
        store().values.insert(settings::kExifToolPath,
                              writeScript("exiftool", kLoggingExifToolScript));
        m_services =
            std::make_unique<CoreServices>(store(), ExifToolLocations{}, path("Applications"));
        m_workflow = std::make_unique<Workflow>(m_platform.platform, *m_services);
        m_recorder = std::make_unique<NoticeRecorder>(*m_workflow);
    }

    FakePreferenceStore& store() { return *m_platform.preferences; }
    FileTableModel& table() { return m_workflow->fileTable(); }
    FileIntake& intake() { return m_workflow->intake(); }
    CameraChoice& cameras() { return m_workflow->cameras(); }
    ConverterStatus& converter() { return m_workflow->converter(); }
    RunController& run() { return m_workflow->run(); }
    const QList<FileModel>& files() { return table().files(); }
    QList<Notice>& notices() { return m_recorder->notices; }

    // Adobe DNG Converter is found from now on: the stand-in, through $DNG_CONVERTER_PATH.
    void installConverter()
    {
        m_environment.set("DNG_CONVERTER_PATH",
                          writeScript("converter", kStandInConverterScript).toUtf8());
    }

    // Creates the photos (generated DNGs unless they exist) and picks them in the file dialog;
    // waits for their EXIF reads unless told not to.
    void pick(const QStringList& relatives, bool waitForReads = true)
    {
        QStringList paths;
        for (const QString& relative : relatives) {
            paths << path(relative);
            QDir().mkpath(QFileInfo(paths.last()).path());
            if (!QFile::exists(paths.last())) {
                EXPECT_TRUE(writeTestDng(paths.last()));
            }
        }
        m_platform.fileDialog->nextFiles = paths;
        waitForTask(intake().selectFiles());
        if (waitForReads)
            waitUntilLoaded();
    }

    // A photo that is not a DNG, for the converter: an image ExifTool reads (a TIFF-based
    // file, as many RAW formats are) under a RAW name.
    void writeRaw(const QString& relative)
    {
        QDir().mkpath(QFileInfo(path(relative)).path());
        EXPECT_TRUE(testing::writeTestDng(path(relative)));
    }

    void waitUntilLoaded()
    {
        QSignalSpy finished(&intake(), &FileIntake::readsFinished);
        if (intake().isLoading()) {
            EXPECT_TRUE(finished.wait(60000));
        }
        EXPECT_FALSE(intake().isLoading());
    }

    QStringList exiftoolEvents() const { return fileLines(path("exiftool.log")); }

    ScopedEnvironment m_environment;
    FakePlatform m_platform;
    std::unique_ptr<CoreServices> m_services;
    std::unique_ptr<Workflow> m_workflow;
    std::unique_ptr<NoticeRecorder> m_recorder;
};

} // namespace velto::testing

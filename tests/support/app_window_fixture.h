#pragma once

#include "app/main_screen.h"
#include "app/velto_studio_app.h"
#include "settings/settings_keys.h"
#include "support/dng_writer.h"
#include "support/exiftool_fixture.h"
#include "support/fake_platform.h"
#include "support/scoped_environment.h"
#include "widgets/top_banner.h"
#include "workflow/workflow.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace velto::testing {

// The application in a shown 1280 × 800 `window` over `fake` platform services with the
// system's ExifTool, on an English system; `language`, when given, is the stored choice.
inline VeltoStudioApp* showAppWindow(FakePlatform& fake, QMainWindow& window,
                                     const char* language = nullptr)
{
    fake.preferences->values.insert(settings::kExifToolPath, QString("/usr/bin/exiftool"));
    if (language)
        fake.preferences->values.insert(settings::kLocaleOverride, QString(language));
    VeltoStudioApp* app = runApp(fake.platform, window, [] { return QStringList{"en-US"}; });
    window.resize(1280, 800);
    window.show();
    window.activateWindow();
    // The start-up work and the stored language, queued by the root.
    QCoreApplication::processEvents();
    return app;
}

// The window of the application on an English system, where no Adobe DNG Converter is
// found until a test installs the stand-in, with a temporary folder for photos.
class AppWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_environment.unset("DNG_CONVERTER_PATH");
        m_environment.set("HOME", m_dir.path().toUtf8());
        m_environment.set("TEMPLATE_DNG", path("template.dng").toUtf8());
        m_environment.set("CONVERTER_LOG", path("converter.log").toUtf8());
        m_environment.set("PID_LOG", path("pids.log").toUtf8());
        ASSERT_TRUE(writeTestDng(path("template.dng")));
        m_app = showAppWindow(m_fake, m_window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
        m_screen = m_window.findChild<MainScreen*>();
        ASSERT_TRUE(m_screen);
    }

    QString path(const QString& relative) const { return m_dir.filePath(relative); }
    Workflow& workflow() const { return m_screen->workflow(); }

    // The named widget shown now; widgets of closed dialogs are gone once deferred
    // deletions ran.
    template <class Widget = QWidget> Widget* find(const char* name) const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return m_window.findChild<Widget*>(QString::fromLatin1(name));
    }
    QAbstractButton* button(const char* name) const { return find<QAbstractButton>(name); }
    QString text(const char* name) const
    {
        const QLabel* label = find<QLabel>(name);
        return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
    }
    void click(const char* name)
    {
        QAbstractButton* target = button(name);
        ASSERT_TRUE(target) << name;
        QTest::mouseClick(target, Qt::LeftButton);
    }

    // The whole message of the banner shown now (it may show it cut); empty when none is.
    QString banner() const
    {
        const QWidget* current = TopBannerHost::of(m_screen)->currentBanner();
        return current ? current->findChild<QLabel*>("topBannerMessage")->toolTip() : QString();
    }

    // Generated DNGs under the temporary folder.
    QString dng(const QString& relative, DngTags tags = {})
    {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).path());
        EXPECT_TRUE(writeTestDng(file, tags));
        return file;
    }

    // Picks `files` with the button the file page shows and, unless told, waits for the
    // reads.
    void pick(const QStringList& files, bool waitForReads = true)
    {
        FileIntake& intake = workflow().intake();
        m_fake.fileDialog->nextFiles = files;
        QSignalSpy finished(&intake, &FileIntake::readsFinished);
        const char* name =
            workflow().fileTable().isEmpty() ? "pickFilesButton" : "addMoreFilesButton";
        click(name);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !workflow().fileTable().isEmpty(); }, 5000));
        if (waitForReads && intake.isLoading()) {
            ASSERT_TRUE(finished.wait(60000));
        }
    }

    // Adobe DNG Converter is found from now on: the stand-in, through $DNG_CONVERTER_PATH.
    QString installStandInConverter()
    {
        const QString converter =
            writeExecutable(m_dir.filePath("dng-converter"), kStandInConverterScript);
        m_environment.set("DNG_CONVERTER_PATH", converter.toUtf8());
        return converter;
    }

    QTemporaryDir m_dir;
    ScopedEnvironment m_environment;
    FakePlatform m_fake;
    QMainWindow m_window;
    VeltoStudioApp* m_app = nullptr;
    MainScreen* m_screen = nullptr;
};

} // namespace velto::testing

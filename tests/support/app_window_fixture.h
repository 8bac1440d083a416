#pragma once

#include "app/main_screen.h"
#include "app/velto_studio_app.h"
#include "settings/settings_keys.h"
#include "support/exiftool_fixture.h"
#include "support/fake_platform.h"
#include "support/scoped_environment.h"
#include "widgets/top_banner.h"
#include "workflow/main_screen_state.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>

namespace velto::testing {

// The application in a shown 1280 × 800 window over fake platform services, in English,
// where no Adobe DNG Converter is found until a test installs the stand-in.
class AppWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_environment.unset("DNG_CONVERTER_PATH");
        m_environment.set("HOME", m_dir.path().toUtf8());
        m_fake.preferences->values.insert(settings::kExifToolPath, QString("/usr/bin/exiftool"));
        m_app = runApp(m_fake.platform, m_window, [] { return QStringList{"en-US"}; });
        m_window.resize(1280, 800);
        m_window.show();
        m_window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
        m_screen = m_window.findChild<MainScreen*>();
        ASSERT_TRUE(m_screen);
    }

    MainScreenState& state() const { return m_screen->state(); }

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

#pragma once

#include "support/dng_writer.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

namespace velto::testing {

struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;

    QJsonDocument json() const { return QJsonDocument::fromJson(out.toUtf8()); }
};

// Runs the built velto-cli with its settings, HOME and converter kept inside a temporary
// folder, so the user's own settings are never read or written.
class CliFixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const QString& relative) const { return m_dir.filePath(relative); }

    // The environment of a run: the test's own settings, HOME and tools, plus `variables`.
    QProcessEnvironment environmentFor(const QHash<QString, QString>& variables) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", path("config"));
        environment.insert("HOME", path("home"));
        environment.remove("DNG_CONVERTER_PATH");
        environment.remove("EXIFTOOL_PATH");
        for (auto it = variables.cbegin(); it != variables.cend(); ++it)
            environment.insert(it.key(), it.value());
        return environment;
    }

    CliRun cli(const QStringList& arguments, const QHash<QString, QString>& variables = {}) const
    {
        QProcess process;
        process.setProcessEnvironment(environmentFor(variables));
        process.start(VELTO_CLI_PATH, arguments);
        process.waitForFinished(-1);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    QString dng(const QString& relative)
    {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).path());
        EXPECT_TRUE(testing::writeTestDng(file));
        return file;
    }

    QTemporaryDir m_dir;
};

} // namespace velto::testing

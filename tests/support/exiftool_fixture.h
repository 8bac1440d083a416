#pragma once

#include "exiftool/exiftool_locator.h"
#include "support/fake_platform.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace velto::testing {

// The real ExifTool behind a wrapper that appends "start" and "exit" to $EXIFTOOL_LOG for
// each process.
inline const QByteArray kLoggingExifToolScript = "echo start >> \"$EXIFTOOL_LOG\"\n"
                                                 "/usr/bin/exiftool \"$@\"\nstatus=$?\n"
                                                 "echo exit >> \"$EXIFTOOL_LOG\"\nexit $status\n";

// A stand-in for Adobe DNG Converter ("-fl -d DIR INPUT"): appends its input to
// $CONVERTER_LOG, fails for inputs named *BAD*, else copies $TEMPLATE_DNG to DIR/<stem>.dng.
inline const QByteArray kStandInConverterScript =
    "[ \"$1\" = -fl ] && [ \"$2\" = -d ] || exit 9\n"
    "echo \"$4\" >> \"$CONVERTER_LOG\"\n"
    "case \"$4\" in *BAD*) echo 'cannot convert' >&2; exit 4 ;; esac\n"
    "name=$(basename \"$4\")\ncp \"$TEMPLATE_DNG\" \"$3/${name%.*}.dng\"\n";

// A converter that announces itself in $PID_LOG (with the sleep it starts), appends
// "hanging" to $CONVERTER_LOG and hangs.
inline const QByteArray kHangingConverterScript = "sleep 600 &\n"
                                                  "echo $$ $! >> \"$PID_LOG\"\n"
                                                  "echo hanging >> \"$CONVERTER_LOG\"\n"
                                                  "wait\n";

// Writes a bash script at `scriptPath` that its owner may run; returns the path, empty when
// it cannot be written.
QString writeExecutable(const QString& scriptPath, const QByteArray& body);

// An "Adobe DNG Converter.app" bundle in `folder` whose executable is the stand-in converter
// and whose Info.plist gives `version`; returns the executable, empty when it cannot be
// written.
QString writeStandInConverterBundle(const QString& folder, const QByteArray& version);

// The real ExifTool from the system, found through a stored path, and a temporary folder.
class ExifToolFixture : public ::testing::Test {
protected:
    static constexpr const char* kSystemExifTool = "/usr/bin/exiftool";

    ExifToolFixture();
    void SetUp() override;

    QString path(const QString& name) const { return m_dir.filePath(name); }
    // Writes an executable script (bash) and returns its path.
    QString writeScript(const QString& name, const QByteArray& body) const;

    QTemporaryDir m_dir;
    FakePreferenceStore m_store;
    ExifToolLocator m_locator;
};

} // namespace velto::testing

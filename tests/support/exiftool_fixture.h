#pragma once

#include "services/exiftool_locator.h"
#include "support/fake_platform.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace velto::testing {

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

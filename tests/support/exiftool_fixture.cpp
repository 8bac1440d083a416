#include "support/exiftool_fixture.h"

#include "settings/settings_keys.h"

#include <QDir>
#include <QFile>

namespace velto::testing {

ExifToolFixture::ExifToolFixture() : m_locator(m_store, ExifToolLocations{}) {}

void ExifToolFixture::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    ASSERT_TRUE(QFile::exists(kSystemExifTool)) << "ExifTool is not installed";
    m_store.values.insert(settings::kExifToolPath, QString::fromLatin1(kSystemExifTool));
}

QString writeExecutable(const QString& scriptPath, const QByteArray& body)
{
    QFile script(scriptPath);
    if (!script.open(QIODevice::WriteOnly))
        return {};
    script.write("#!/bin/bash\n" + body);
    script.close();
    script.setPermissions(script.permissions() | QFile::ExeOwner | QFile::ExeUser);
    return scriptPath;
}

QString writeStandInConverterBundle(const QString& folder, const QByteArray& version)
{
    const QString bundle = folder + QStringLiteral("/Adobe DNG Converter.app/Contents");
    if (!QDir().mkpath(bundle + QStringLiteral("/MacOS")))
        return {};
    QFile plist(bundle + QStringLiteral("/Info.plist"));
    if (!plist.open(QIODevice::WriteOnly))
        return {};
    plist.write("<plist><dict><key>CFBundleShortVersionString</key><string>" + version +
                "</string></dict></plist>\n");
    plist.close();
    return writeExecutable(bundle + QStringLiteral("/MacOS/Adobe DNG Converter"),
                           kStandInConverterScript);
}

QString ExifToolFixture::writeScript(const QString& name, const QByteArray& body) const
{
    return writeExecutable(path(name), body);
}

} // namespace velto::testing

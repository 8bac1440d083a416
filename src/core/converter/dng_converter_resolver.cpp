#include "converter/dng_converter_resolver.h"

#include "platform/logging.h"
#include "run/file_operations.h"
#include "settings/settings_keys.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace velto {

DngConverterResolver::DngConverterResolver(PreferenceStore& store, QString applicationsFolder)
    : m_store(store), m_applicationsFolder(std::move(applicationsFolder))
{}

QString DngConverterResolver::defaultExecutablePath() const
{
    return m_applicationsFolder + u'/' + kBundleName + kExecutableInBundle;
}

QString DngConverterResolver::getCurrentPath()
{
    const auto stored = m_store.getString(settings::kDngConverterPath);
    if (stored && !stored->isEmpty())
        return *stored;
    if (const auto fromEnvironment = envPath(); fromEnvironment && !fromEnvironment->isEmpty())
        return *fromEnvironment;
    return defaultExecutablePath();
}

QString DngConverterResolver::executableFor(const QString& chosenPath)
{
    if (chosenPath.endsWith(QStringLiteral(".app")))
        return chosenPath + kExecutableInBundle;
    if (chosenPath.endsWith(QStringLiteral("/Contents/MacOS")))
        return chosenPath + u'/' + kExecutableName;
    return chosenPath;
}

void DngConverterResolver::setCustomPath(const QString& path)
{
    m_store.setString(settings::kDngConverterPath, path);
}

void DngConverterResolver::forgetPath()
{
    m_store.remove(settings::kDngConverterPath);
    m_store.remove(settings::kDngConverterVersion);
}

DngConverterDetectResult DngConverterResolver::detect()
{
    try {
        // Only this one path is tried before the scan: a stored path that has gone is not
        // replaced by the environment's.
        const QString candidate = getCurrentPath();
        if (fileExistsAt(candidate))
            return availableAt(candidate);
        if (const auto scanned = scanForDngConverter(); scanned && fileExistsAt(*scanned))
            return availableAt(*scanned);
        return {DngConverterStatus::unavailable, std::nullopt, std::nullopt, std::nullopt};
    } catch (const std::exception& error) {
        return {DngConverterStatus::unknown, std::nullopt, std::nullopt, errorText(error)};
    }
}

DngConverterDetectResult DngConverterResolver::availableAt(const QString& path)
{
    const auto version = extractVersionFromPlist(path);
    m_store.setString(settings::kDngConverterPath, path);
    if (version)
        m_store.setString(settings::kDngConverterVersion, *version);
    return {DngConverterStatus::available, path, version, std::nullopt};
}

std::optional<QString> DngConverterResolver::envPath() const
{
    if (!qEnvironmentVariableIsSet("DNG_CONVERTER_PATH"))
        return std::nullopt;
    return qEnvironmentVariable("DNG_CONVERTER_PATH");
}

std::optional<QString> DngConverterResolver::scanForDngConverter() const
{
    QStringList candidates{defaultExecutablePath()};
    const QString home = qEnvironmentVariable("HOME");
    if (!home.isEmpty())
        candidates << home + QStringLiteral("/Applications/") + kBundleName + kExecutableInBundle;
    for (const QString& candidate : candidates) {
        if (fileExistsAt(candidate))
            return candidate;
    }

    const QFileInfo applications(m_applicationsFolder);
    if (!applications.isDir())
        return std::nullopt;
    // One level, in the file system's order; links are skipped, not followed.
    QDirIterator entries(m_applicationsFolder,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        const QString entry = entries.next();
        const QFileInfo info = entries.fileInfo();
        if (info.isSymLink() || !info.isDir())
            continue;
        if (!entry.endsWith(QStringLiteral(".app")) ||
            !entry.contains(QStringLiteral("Adobe DNG Converter")))
            continue;
        const QString executable = entry + kExecutableInBundle;
        if (fileExistsAt(executable))
            return executable;
    }
    return std::nullopt;
}

std::optional<QString> DngConverterResolver::extractVersionFromPlist(const QString& executablePath)
{
    // A plain text search, not a property-list parser: a binary list yields no version.
    const qsizetype inBundle = executablePath.indexOf(kExecutableInBundle);
    if (inBundle < 0)
        return std::nullopt;
    const QString plistPath =
        executablePath.left(inBundle) + QStringLiteral("/Contents/Info.plist");
    if (!fileExistsAt(plistPath))
        return std::nullopt;
    QFile plist(plistPath);
    if (!plist.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(plist.readAll());
    if (decoder.hasError())
        return std::nullopt;

    const qsizetype key = text.indexOf(QStringLiteral("CFBundleShortVersionString"));
    if (key < 0)
        return std::nullopt;
    const qsizetype open = text.indexOf(QStringLiteral("<string>"), key);
    const qsizetype close = text.indexOf(QStringLiteral("</string>"), key);
    if (open < 0 || close < 0 || close < open + 8)
        return std::nullopt;
    const QString version = text.mid(open + 8, close - open - 8).trimmed();
    if (version.isEmpty())
        return std::nullopt;
    return version;
}

} // namespace velto

#include "exiftool/exiftool_locator.h"

#include "platform/logging.h"
#include "run/file_operations.h"
#include "settings/settings_keys.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace velto {

ExifToolLocations ExifToolLocations::standard()
{
    return {QCoreApplication::applicationFilePath(),
            {QStringLiteral("/opt/homebrew/bin/exiftool"),
             QStringLiteral("/usr/local/bin/exiftool"), QStringLiteral("/opt/local/bin/exiftool"),
             QStringLiteral("/usr/bin/exiftool")}};
}

ExifToolLocator::ExifToolLocator(PreferenceStore& store, ExifToolLocations locations)
    : m_store(store), m_locations(std::move(locations))
{}

QString ExifToolLocator::resolveExifToolPath()
{
    const QString fromEnvironment = qEnvironmentVariable("EXIFTOOL_PATH");
    // A path the user set on purpose that leads nowhere is said once, not passed over.
    if (!fromEnvironment.isEmpty() && !fileExistsAt(fromEnvironment) && !m_warnedAboutEnvironment) {
        m_warnedAboutEnvironment = true;
        qCWarning(logExifTool).noquote()
            << QStringLiteral("EXIFTOOL_PATH is %1, where there is no file; it is ignored")
                   .arg(fromEnvironment);
    }
    if (auto stored = storedPath())
        return *stored;

    if (!fromEnvironment.isEmpty() && fileExistsAt(fromEnvironment)) {
        cacheExifToolPath(fromEnvironment);
        return fromEnvironment;
    }

    if (auto bundled = bundledPath()) {
        qCDebug(logExifTool).noquote() << QStringLiteral("使用内置ExifTool: ") + *bundled;
        cacheExifToolPath(*bundled);
        return *bundled;
    }

    for (const QString& path : m_locations.usualPaths) {
        if (fileExistsAt(path)) {
            cacheExifToolPath(path);
            return path;
        }
    }

    if (auto found = searchExifTool()) {
        cacheExifToolPath(*found);
        return *found;
    }
    return QStringLiteral("exiftool");
}

std::optional<QString> ExifToolLocator::storedPath()
{
    try {
        const auto stored = m_store.getString(settings::kExifToolPath);
        // A stored path whose file has gone stays stored but is skipped.
        if (stored && !stored->isEmpty() && fileExistsAt(*stored))
            return stored;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

std::optional<QString> ExifToolLocator::bundledPath() const
{
    if (m_locations.applicationFilePath.isEmpty())
        return std::nullopt;
    QDir contents = QFileInfo(m_locations.applicationFilePath).dir();
    if (!contents.cdUp())
        return std::nullopt;
    const QString resources = contents.absolutePath() + QStringLiteral("/Resources");
    for (const QString& name : {QStringLiteral("exiftool"), QStringLiteral("exiftool(-k)")}) {
        const QString candidate = resources + u'/' + name;
        if (fileExistsAt(candidate))
            return candidate;
    }
    return std::nullopt;
}

std::optional<QString> ExifToolLocator::searchExifTool() const
{
    const QString path = qEnvironmentVariable("PATH");
    if (!path.isEmpty()) {
        for (const QString& folder : path.split(u':')) {
            const QString candidate = folder + QStringLiteral("/exiftool");
            if (fileExistsAt(candidate))
                return candidate;
        }
    }
    const QString home = qEnvironmentVariable("HOME");
    if (!home.isEmpty()) {
        const QString candidate = home + QStringLiteral("/bin/exiftool");
        if (fileExistsAt(candidate))
            return candidate;
    }
    return std::nullopt;
}

void ExifToolLocator::forgetExifToolPath()
{
    m_store.remove(settings::kExifToolPath);
}

void ExifToolLocator::cacheExifToolPath(const QString& path)
{
    try {
        m_store.setString(settings::kExifToolPath, path);
    } catch (const std::exception&) {
    }
}

} // namespace velto

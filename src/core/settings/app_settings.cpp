#include "settings/app_settings.h"

#include "settings/settings_keys.h"

namespace velto {

QString AppSettings::getOutputLocationMode() const
{
    return m_store.getString(settings::kOutputLocationMode).value_or(settings::kOutputModeSource);
}

void AppSettings::setOutputLocationMode(const QString& mode)
{
    m_store.setString(settings::kOutputLocationMode, mode);
}

std::optional<QString> AppSettings::getCustomOutputDirectory() const
{
    auto directory = m_store.getString(settings::kOutputCustomDirectory);
    if (directory && directory->isEmpty())
        return std::nullopt;
    return directory;
}

void AppSettings::setCustomOutputDirectory(const QString& path)
{
    m_store.setString(settings::kOutputCustomDirectory, path);
}

void AppSettings::clearCustomOutputDirectory()
{
    m_store.remove(settings::kOutputCustomDirectory);
}

std::optional<QString> OutputLocation::customFolder() const
{
    if (mode == settings::kOutputModeCustom && customDirectory)
        return customDirectory;
    return std::nullopt;
}

OutputLocation AppSettings::getOutputLocation() const
{
    return {getOutputLocationMode(), getCustomOutputDirectory()};
}

QString AppSettings::getLocaleOverride() const
{
    return m_store.getString(settings::kLocaleOverride).value_or(settings::kLocaleSystem);
}

void AppSettings::setLocaleOverride(const QString& value)
{
    m_store.setString(settings::kLocaleOverride, value);
}

std::optional<QString> AppSettings::getDefaultDirectory() const
{
    return m_store.getString(settings::kDefaultDirectory);
}

void AppSettings::setDefaultDirectory(const QString& folder)
{
    m_store.setString(settings::kDefaultDirectory, folder);
}

QString AppSettings::getDngMirrorUrl() const
{
    return m_store.getString(settings::kDngMirrorBaidu).value_or(settings::kDngMirrorDefault);
}

} // namespace velto

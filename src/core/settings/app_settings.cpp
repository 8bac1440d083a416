#include "settings/app_settings.h"

#include "settings/settings_keys.h"

namespace velto {

std::optional<QString> OutputLocation::customFolder() const
{
    if (mode == OutputMode::custom)
        return customDirectory;
    return std::nullopt;
}

OutputLocation AppSettings::getOutputLocation() const
{
    OutputLocation location;
    if (m_store.getString(settings::kOutputLocationMode) == settings::kOutputModeCustom)
        location.mode = OutputMode::custom;
    location.customDirectory = m_store.getString(settings::kOutputCustomDirectory);
    if (location.customDirectory && location.customDirectory->isEmpty())
        location.customDirectory.reset();
    return location;
}

void AppSettings::setOutputLocation(const OutputLocation& location)
{
    if (location.customDirectory)
        m_store.setString(settings::kOutputCustomDirectory, *location.customDirectory);
    else
        m_store.remove(settings::kOutputCustomDirectory);
    m_store.setString(settings::kOutputLocationMode, location.mode == OutputMode::custom
                                                         ? settings::kOutputModeCustom
                                                         : settings::kOutputModeSource);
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

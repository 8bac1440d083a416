/*
 * Each getter reads one preference key and substitutes a default when the key is absent; each
 * setter writes its argument to that key.
 */
#include "services/app_settings.h"

#include "services/settings_keys.h"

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
    // An empty stored text counts as no directory, just like a removed key.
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
    // Removes the key instead of storing an empty text; either way the getter returns no
    // directory.
    m_store.remove(settings::kOutputCustomDirectory);
}

QString AppSettings::getLocaleOverride() const
{
    return m_store.getString(settings::kLocaleOverride).value_or(settings::kLocaleSystem);
}

void AppSettings::setLocaleOverride(const QString& value)
{
    m_store.setString(settings::kLocaleOverride, value);
}

} // namespace velto

#pragma once

#include "platform/preference_store.h"

#include <QString>

#include <optional>

namespace velto {

// Output location and language, read and written through the preference store with no
// cache of its own. Setters store their argument unchanged. Nothing is caught: a store
// failure reaches the caller as PreferenceStoreError.
class AppSettings {
public:
    explicit AppSettings(PreferenceStore& store) : m_store(store) {}

    // The stored mode, or "source" when absent.
    QString getOutputLocationMode() const;
    void setOutputLocationMode(const QString& mode);

    // The stored directory; absent when nothing or an empty text is stored.
    std::optional<QString> getCustomOutputDirectory() const;
    void setCustomOutputDirectory(const QString& path);
    void clearCustomOutputDirectory();

    // The stored override, or "system" when absent.
    QString getLocaleOverride() const;
    void setLocaleOverride(const QString& value);

private:
    PreferenceStore& m_store;
};

} // namespace velto

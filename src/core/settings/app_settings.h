#pragma once

#include "settings/preference_store.h"

#include <QString>

#include <optional>

namespace velto {

// Where a run puts its outputs, as stored when it starts.
struct OutputLocation {
    QString mode;
    std::optional<QString> customDirectory;

    // The custom folder when the mode is exactly "custom" and a folder is stored; none
    // means beside each source.
    std::optional<QString> customFolder() const;

    friend bool operator==(const OutputLocation&, const OutputLocation&) = default;
};

// Output location, language, the file dialog's folder and the converter's mirror link, read and
// written through the preference store with no cache of its own. Setters store their argument
// unchanged. Nothing is caught: a store failure reaches the caller as PreferenceStoreError.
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

    // Both output values, read together.
    OutputLocation getOutputLocation() const;

    // The stored override, or "system" when absent.
    QString getLocaleOverride() const;
    void setLocaleOverride(const QString& value);

    // The folder the file dialog starts in; absent when nothing is stored.
    std::optional<QString> getDefaultDirectory() const;
    void setDefaultDirectory(const QString& folder);

    // The converter's download mirror link, or the built-in value (empty) when absent.
    QString getDngMirrorUrl() const;

private:
    PreferenceStore& m_store;
};

} // namespace velto

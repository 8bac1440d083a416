#pragma once

#include "settings/preference_store.h"

#include <QString>

#include <optional>

namespace velto {

// Where outputs go: beside each source, or into the custom folder.
enum class OutputMode { source, custom };

// Where a run puts its outputs, as stored when it starts.
struct OutputLocation {
    OutputMode mode = OutputMode::source;
    std::optional<QString> customDirectory{};

    // The custom folder in custom mode when one is stored; none means beside each source.
    std::optional<QString> customFolder() const;

    friend bool operator==(const OutputLocation&, const OutputLocation&) = default;
};

// Output location, language, the file dialog's folder and the converter's mirror link, read and
// written through the preference store with no cache of its own. Texts are stored unchanged.
// Nothing is caught: a store failure reaches the caller as PreferenceStoreError.
class AppSettings {
public:
    explicit AppSettings(PreferenceStore& store) : m_store(store) {}

    // The output mode and folder, read together. Only the stored text "custom" is the
    // custom mode; a folder stored as an empty text is none.
    OutputLocation getOutputLocation() const;
    // Stores both: the folder first (none removes it), then the mode, so that custom mode
    // never points at a folder that is not stored.
    void setOutputLocation(const OutputLocation& location);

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

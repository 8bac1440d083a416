#pragma once

#include "settings/preference_store.h"

#include <QString>

#include <optional>

namespace velto {

// The order matters to the settings page: found, not found, detection failed.
enum class DngConverterStatus { available, unavailable, unknown };

struct DngConverterDetectResult {
    DngConverterStatus status = DngConverterStatus::unknown;
    // The converter executable; set exactly when available.
    std::optional<QString> path;
    // The converter's short version from its bundle; may be absent even when available.
    std::optional<QString> version;
    // Why detection failed; set exactly when unknown.
    std::optional<QString> error;

    friend bool operator==(const DngConverterDetectResult&,
                           const DngConverterDetectResult&) = default;
};

// Finds Adobe DNG Converter's executable and reads its version from its application
// bundle. Every call looks afresh; the only memory is the stored path and version. Only
// existing non-directory files count, symbolic links followed; whether a file is
// executable is not tested. $HOME and $DNG_CONVERTER_PATH are read at each call.
class DngConverterResolver {
public:
    static inline const QString kBundleName = QStringLiteral("Adobe DNG Converter.app");
    static inline const QString kExecutableName = QStringLiteral("Adobe DNG Converter");
    static inline const QString kExecutableInBundle =
        QStringLiteral("/Contents/MacOS/") + kExecutableName;

    // `applicationsFolder` is the system's Applications folder; tests point it elsewhere.
    explicit DngConverterResolver(PreferenceStore& store,
                                  QString applicationsFolder = QStringLiteral("/Applications"));

    // Tries the one current path, then scans the install locations. A converter found is
    // stored (path, and version when one was read). Never fails: a failure gives unknown.
    DngConverterDetectResult detect();

    // The stored path, else $DNG_CONVERTER_PATH, else the default install path. Store
    // failures reach the caller.
    QString getCurrentPath();

    // Stores `path` unchanged, without testing it. Store failures reach the caller.
    void setCustomPath(const QString& path);
    // Forgets the stored path and version, so that the next detection searches again.
    // Store failures reach the caller.
    void forgetPath();

    QString defaultExecutablePath() const;

    // The executable inside a chosen ".app" bundle or ".../Contents/MacOS" folder; any
    // other path unchanged.
    static QString executableFor(const QString& chosenPath);

private:
    std::optional<QString> envPath() const;
    std::optional<QString> scanForDngConverter() const;
    static std::optional<QString> extractVersionFromPlist(const QString& executablePath);
    DngConverterDetectResult availableAt(const QString& path);

    PreferenceStore& m_store;
    QString m_applicationsFolder;
};

} // namespace velto

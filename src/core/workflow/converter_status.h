#pragma once

#include "converter/converter_platform.h"
#include "converter/dng_converter_resolver.h"
#include "l10n/app_localizations.h"
#include "workflow/notice.h"

#include <QObject>
#include <QString>

#include <optional>

#ifndef Q_MOC_RUN
#include <QCoroTask>
#endif

namespace velto {

class AppSettings;
class ErrorMessage;
class Platform;

// What the window knows of Adobe DNG Converter: the last detection, shared by the settings
// page, the install dialog and the processing run, each of which detects through here
// once when it needs to; choosing the converter by hand; and the download mirror link.
class ConverterStatus : public QObject {
    Q_OBJECT

public:
    // Whether a detection that finds no converter asks for the install dialog. It asks
    // once in the window's life.
    enum class InstallDialog { askOnce, never };

    ConverterStatus(Platform& platform, DngConverterResolver& resolver, AppSettings& settings,
                    ErrorMessage& errors, CurrentLocalizations localizations,
                    QObject* parent = nullptr);

    // How the converter comes on this system (macOS: a bundle folder; elsewhere a file).
    void setConverterPlatform(ConverterPlatform platform) { m_converterPlatform = platform; }

    // Start-up: a first detection, which asks for the install dialog only where Adobe
    // publishes a converter (elsewhere a missing one is the normal case), and the mirror
    // link.
    void initialize();

    // Looks for the converter now and keeps what it found; a detection that failed becomes
    // the error message.
    DngConverterDetectResult detect(InstallDialog installDialog = InstallDialog::askOnce);

    // Asks the person for the converter (a bundle folder or a file, as the system has it);
    // a valid choice is stored and detected at once. False when the picker was cancelled.
    QCoro::Task<bool> selectPath();

    DngConverterStatus status() const { return m_last.status; }
    bool isAvailable() const { return m_last.status == DngConverterStatus::available; }
    const std::optional<QString>& path() const { return m_last.path; }
    const std::optional<QString>& version() const { return m_last.version; }
    bool installDialogShown() const { return m_installDialogShown; }

    // The mirror link of the download guide, read from the settings; empty when none.
    void loadMirrorUrl();
    const std::optional<QString>& mirrorUrl() const { return m_mirrorUrl; }

    // Asks the window for the install dialog or the download guide.
    void requestInstallDialog() { emit installDialogRequested(); }
    void requestDownloadGuide() { emit downloadGuideRequested(); }

signals:
    // Status, path and version, or whether the install dialog was shown.
    void changed();
    void mirrorUrlChanged();
    void installDialogRequested();
    void downloadGuideRequested();
    void notice(const velto::Notice& notice);

private:
    Platform& m_platform;
    DngConverterResolver& m_resolver;
    AppSettings& m_settings;
    ErrorMessage& m_errors;
    CurrentLocalizations m_localizations;
    ConverterPlatform m_converterPlatform = ConverterPlatform::current();
    DngConverterDetectResult m_last;
    bool m_installDialogShown = false;
    std::optional<QString> m_mirrorUrl;
};

} // namespace velto

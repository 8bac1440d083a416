#include "workflow/converter_status.h"

#include "platform/logging.h"
#include "platform/platform.h"
#include "run/file_operations.h"
#include "settings/app_settings.h"
#include "workflow/error_message.h"

#include <QPointer>

namespace velto {

ConverterStatus::ConverterStatus(Platform& platform, DngConverterResolver& resolver,
                                 AppSettings& settings, ErrorMessage& errors,
                                 CurrentLocalizations localizations, QObject* parent)
    : QObject(parent), m_platform(platform), m_resolver(resolver), m_settings(settings),
      m_errors(errors), m_localizations(std::move(localizations))
{}

void ConverterStatus::initialize()
{
    detect(m_converterPlatform.publishedByAdobe ? InstallDialog::askOnce : InstallDialog::never);
    loadMirrorUrl();
}

DngConverterDetectResult ConverterStatus::detect(InstallDialog installDialog)
{
    // Detection reports its own failures as unknown, with the reason.
    m_last = m_resolver.detect();
    emit changed();
    if (m_last.error)
        m_errors.set(m_localizations().dngDetectFailed(*m_last.error));
    if (installDialog == InstallDialog::askOnce &&
        m_last.status == DngConverterStatus::unavailable && !m_installDialogShown) {
        m_installDialogShown = true;
        emit changed();
        emit installDialogRequested();
    }
    return m_last;
}

QCoro::Task<bool> ConverterStatus::selectPath()
{
    QPointer<ConverterStatus> self(this);
    try {
        FileDialog& dialog = m_platform.fileDialog();
        auto picking = m_converterPlatform.chosenAsBundle ? dialog.pickDirectory(std::nullopt)
                                                          : dialog.pickFile(std::nullopt);
        const std::optional<QString> chosen = co_await std::move(picking);
        if (!self || !chosen)
            co_return false;
        const QString executable = DngConverterResolver::executableFor(*chosen);
        if (!fileExistsAt(executable)) {
            emit notice({m_localizations().selectedPathNotAProgram(), TopBannerVariant::warning,
                         kDefaultBannerDuration});
            co_return true;
        }
        m_resolver.setCustomPath(executable);
        detect();
    } catch (const std::exception& error) {
        if (self) {
            emit notice({m_localizations().dngSetPathFailed(errorText(error)),
                         TopBannerVariant::error, kDefaultBannerDuration});
        }
    }
    co_return true;
}

void ConverterStatus::loadMirrorUrl()
{
    try {
        m_mirrorUrl = m_settings.getDngMirrorUrl();
        emit mirrorUrlChanged();
    } catch (const std::exception&) {
    }
}

} // namespace velto

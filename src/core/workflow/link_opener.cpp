#include "workflow/link_opener.h"

#include "platform/logging.h"
#include "platform/platform.h"
#include "workflow/error_message.h"

#include <QUrl>

namespace velto {

LinkOpener::LinkOpener(Platform& platform, ErrorMessage& errors, CurrentLocalizations localizations)
    : m_platform(platform), m_errors(errors), m_localizations(std::move(localizations))
{}

void LinkOpener::open(const QString& url)
{
    const AppLocalizations& l10n = m_localizations();
    const QString failed = l10n.openLinkFailed(QString());
    try {
        const QUrl parsed(url, QUrl::StrictMode);
        if (!parsed.isValid() || parsed.scheme().isEmpty())
            throw std::runtime_error(QStringLiteral("Invalid address: %1").arg(url).toStdString());
        if (!m_platform.urlOpener().openUrl(parsed))
            m_errors.set(failed + l10n.cannotOpenLink());
    } catch (const std::exception& error) {
        m_errors.set(failed + errorText(error));
    }
}

void LinkOpener::openQuietly(const QString& url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid())
        return;
    try {
        m_platform.urlOpener().openUrl(parsed);
    } catch (const std::exception&) {
    }
}

} // namespace velto

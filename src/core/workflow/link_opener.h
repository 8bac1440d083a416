#pragma once

#include "l10n/app_localizations.h"

#include <QString>

namespace velto {

class ErrorMessage;
class Platform;

// Opens addresses outside the application with the system's handler.
class LinkOpener {
public:
    LinkOpener(Platform& platform, ErrorMessage& errors, CurrentLocalizations localizations);

    // A link whose failure matters (the converter's download links): an address that is
    // not valid or that the system cannot open becomes the error message.
    void open(const QString& url);

    // A promotional link: a failure is not reported anywhere.
    void openQuietly(const QString& url);

private:
    Platform& m_platform;
    ErrorMessage& m_errors;
    CurrentLocalizations m_localizations;
};

} // namespace velto

#pragma once

#include <QUrl>

namespace velto {

// Opens web, app-store and mailto addresses in the system's default application.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    // False when the system has no application for the address; throws
    // std::runtime_error when asking the system fails.
    virtual bool openUrl(const QUrl& url) = 0;
};

} // namespace velto

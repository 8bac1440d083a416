#pragma once

#include "l10n/app_localizations.h"

#include <QList>
#include <QString>

namespace velto {

// One of the author's profiles: the platform's key and the profile's address.
struct SocialLink {
    QString platform; // "xiaohongshu", "jike", "twitter", "github" or "blog"
    QString url;
};

// The five profiles, in the order they are shown.
const QList<SocialLink>& socialLinks();

// The platform's name in the active language; an unknown key is shown as it is.
QString platformLabel(const AppLocalizations& l10n, const QString& platform);

} // namespace velto

#pragma once

#include "l10n/app_localizations.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace velto {

// One of the maker's other apps, as the app lists them. Name and description are read
// from the active message set, so one list serves every language.
struct PromoApp {
    std::function<QString(const AppLocalizations&)> nameBuilder;
    std::function<QString(const AppLocalizations&)> descriptionBuilder;
    std::optional<QString> url;       // opened when activated, unless showQr
    std::optional<QString> qrAsset;   // QR code image resource
    std::optional<QString> iconAsset; // icon image resource
    bool showQr = false;              // activating shows the QR code instead of opening url
};

// The three apps, in the order they are shown.
const QList<PromoApp>& promoApps();

// The sponsorship QR code, shown like an app's.
PromoApp sponsorshipEntry();

// The caption under an entry's QR code: the sponsorship sentence for the sponsorship image,
// or for an entry described by that sentence; otherwise the invitation to scan and download.
QString qrCaption(const AppLocalizations& l10n, const PromoApp& app);

} // namespace velto

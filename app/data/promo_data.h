#pragma once

#include "l10n/app_localizations.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace velto {

// One of the maker's other apps, as the app lists them.
struct PromoApp {
    std::function<QString(const AppLocalizations&)> nameBuilder;
    std::optional<QString> url;       // opened when activated, unless showQr
    std::optional<QString> qrAsset;   // QR code image resource
    std::optional<QString> iconAsset; // icon image resource
    bool showQr = false;              // activating shows the QR code instead of opening url
};

// The three apps, in the order they are shown.
const QList<PromoApp>& promoApps();

} // namespace velto

/*
 * Builds the three promotion entries once and returns the same list on every call. Names are
 * lambdas, so each read picks up the current language; only the first entry has a QR image and
 * showQr set.
 */
#include "data/promo_data.h"

#include "data/outside_addresses.h"

namespace velto {

const QList<PromoApp>& promoApps()
{
    static const QList<PromoApp> apps{
        {[](const AppLocalizations& l10n) { return l10n.promoLumenNotesName(); },
         addresses::kLumenNotesStore, QStringLiteral(":/assets/qr/lumen-notes.png"),
         QStringLiteral(":/assets/apps/lumen-notes.png"), true},
        {[](const AppLocalizations& l10n) { return l10n.promoFrameKitName(); },
         addresses::kFrameKitSite, std::nullopt, QStringLiteral(":/assets/apps/frame-kit.png"),
         false},
        {[](const AppLocalizations& l10n) { return l10n.promoTrailLogName(); },
         addresses::kTrailLogSite, std::nullopt, QStringLiteral(":/assets/apps/trail-log.png"),
         false},
    };
    return apps;
}

} // namespace velto

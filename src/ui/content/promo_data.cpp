#include "content/promo_data.h"

#include "content/outside_addresses.h"

namespace velto {

const QList<PromoApp>& promoApps()
{
    static const QList<PromoApp> apps{
        {[](const AppLocalizations& l10n) { return l10n.promoLumenNotesName(); },
         [](const AppLocalizations& l10n) { return l10n.promoLumenNotesDescription(); },
         addresses::kLumenNotesStore, QStringLiteral(":/assets/qr/lumen-notes.png"),
         QStringLiteral(":/assets/apps/lumen-notes.png"), true},
        {[](const AppLocalizations& l10n) { return l10n.promoFrameKitName(); },
         [](const AppLocalizations& l10n) { return l10n.promoFrameKitDescription(); },
         addresses::kFrameKitSite, std::nullopt, QStringLiteral(":/assets/apps/frame-kit.png"),
         false},
        {[](const AppLocalizations& l10n) { return l10n.promoTrailLogName(); },
         [](const AppLocalizations& l10n) { return l10n.promoTrailLogDescription(); },
         addresses::kTrailLogSite, std::nullopt, QStringLiteral(":/assets/apps/trail-log.png"),
         false},
    };
    return apps;
}

PromoApp sponsorshipEntry()
{
    return {[](const AppLocalizations& l10n) { return l10n.supportAndSponsorship(); },
            [](const AppLocalizations& l10n) { return l10n.sponsorshipCaption(); },
            std::nullopt,
            QStringLiteral(":/assets/qr/donate.png"),
            std::nullopt,
            true};
}

QString qrCaption(const AppLocalizations& l10n, const PromoApp& app)
{
    const QString sponsorship = l10n.sponsorshipCaption();
    if (app.qrAsset && app.qrAsset->contains(u"donate"))
        return sponsorship;
    if (app.descriptionBuilder && app.descriptionBuilder(l10n) == sponsorship)
        return sponsorship;
    return l10n.qrScanCaption();
}

} // namespace velto

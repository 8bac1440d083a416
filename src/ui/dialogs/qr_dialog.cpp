#include "dialogs/qr_dialog.h"

#include "content/promo_data.h"
#include "l10n/app_localizations.h"
#include "widgets/asset_image.h"
#include "widgets/dialog_card.h"

#include <QLabel>
#include <QVBoxLayout>

namespace velto {
namespace {

constexpr int kContentWidth = 380;
constexpr int kMargins = 2 * 20;
constexpr int kImageSize = 240;

} // namespace

DialogCard* showQrDialog(QWidget* window, const PromoApp& app)
{
    if (!app.qrAsset || app.qrAsset->isEmpty())
        return nullptr;
    const AppLocalizations& l10n = AppLocalizations::of(window);
    auto* card = new DialogCard(QString(), kContentWidth + kMargins, window);
    card->setObjectName(QStringLiteral("qrDialog"));
    card->setTitle(app.nameBuilder(l10n));
    card->addCloseButton(QStringLiteral("qrDialogClose"));

    auto* image = new AssetImage(*app.qrAsset, QSize(kImageSize, kImageSize), 8,
                                 AssetImage::WhileChecking::spinner, card);
    image->setObjectName(QStringLiteral("qrDialogImage"));
    image->setFailureText(l10n.imageLoadFailed());
    auto* caption = new QLabel(qrCaption(l10n, app), card);
    caption->setObjectName(QStringLiteral("qrDialogCaption"));
    caption->setProperty("textRole", QStringLiteral("subtitle"));
    caption->setAlignment(Qt::AlignCenter);
    caption->setWordWrap(true);

    card->content()->addWidget(image, 0, Qt::AlignHCenter);
    card->content()->addWidget(caption);
    card->openOver(window);
    return card;
}

} // namespace velto

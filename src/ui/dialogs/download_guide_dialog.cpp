#include "dialogs/download_guide_dialog.h"

#include "l10n/app_localizations.h"
#include "style/app_theme.h"
#include "widgets/dialog_card.h"
#include "widgets/link_row.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto {
namespace {

constexpr int kWidth = 640;

} // namespace

void showDownloadGuideDialog(QWidget* window, const std::optional<QString>& mirrorUrl,
                             std::function<void(const QString&)> openUrl, Platform& platform)
{
    auto* card = new DialogCard(QStringLiteral("download"), kWidth, window);
    card->setObjectName(QStringLiteral("downloadGuideDialog"));
    const AppLocalizations& l10n = AppLocalizations::of(window);
    card->setTitle(l10n.downloadGuideTitle());

    // Adobe's page in the reader's language where Adobe has one.
    const QString official = l10n.adobeDngConverterPage();
    auto* officialRow = new LinkRow(
        l10n.officialLink(), official, [openUrl, official] { openUrl(official); }, platform, card);
    officialRow->setObjectName(QStringLiteral("officialLinkRow"));
    std::function<void()> openMirror;
    if (mirrorUrl && !mirrorUrl->isEmpty())
        openMirror = [openUrl, mirror = *mirrorUrl] {
            openUrl(mirror);
        };
    auto* mirrorRow = new LinkRow(l10n.mirrorLink(), mirrorUrl, openMirror, platform, card);
    mirrorRow->setObjectName(QStringLiteral("mirrorLinkRow"));

    auto* close = new QPushButton(l10n.close(), card);
    close->setObjectName(QStringLiteral("downloadGuideClose"));
    AppButtons::secondary(close);
    close->setMinimumWidth(88);
    QObject::connect(close, &QPushButton::clicked, card, &DialogCard::close);
    auto* footer = new QHBoxLayout;
    footer->addStretch();
    footer->addWidget(close);

    card->content()->addWidget(officialRow);
    card->content()->addWidget(mirrorRow);
    card->content()->addLayout(footer);
    card->openOver(window);
    close->setFocus();
}

} // namespace velto

#include "dialogs/download_guide_dialog.h"

#include "content/outside_addresses.h"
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
    card->setTitle(QStringLiteral("下载 Adobe DNG Converter"));

    const QString official = addresses::kDngConverterOfficialPage;
    auto* officialRow = new LinkRow(
        QStringLiteral("官网链接"), official, [openUrl, official] { openUrl(official); }, platform,
        card);
    officialRow->setObjectName(QStringLiteral("officialLinkRow"));
    std::function<void()> openMirror;
    if (mirrorUrl && !mirrorUrl->isEmpty())
        openMirror = [openUrl, mirror = *mirrorUrl] {
            openUrl(mirror);
        };
    auto* mirrorRow =
        new LinkRow(QStringLiteral("百度网盘镜像"), mirrorUrl, openMirror, platform, card);
    mirrorRow->setObjectName(QStringLiteral("mirrorLinkRow"));

    auto* close = new QPushButton(QStringLiteral("关闭"), card);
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

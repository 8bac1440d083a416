#include "pages/files/file_selection_page.h"

#include "content/promo_data.h"
#include "l10n/localization_scope.h"
#include "pages/support/promo_app_row.h"
#include "style/app_colors.h"
#include "style/app_theme.h"
#include "widgets/dashed_border.h"
#include "widgets/role_label.h"
#include "widgets/shortcut_keys.h"
#include "widgets/svg_icon.h"
#include "workflow/workflow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace velto {
namespace {

// A tappable icon with its name under it, without hover or press colouring.
class AppIconButton : public QWidget {
public:
    AppIconButton(const PromoApp& app, QLabel*& name, std::function<void()> onTap, QWidget* parent)
        : QWidget(parent), m_onTap(std::move(onTap))
    {
        setCursor(Qt::PointingHandCursor);
        auto* icon = new QLabel(this);
        icon->setAlignment(Qt::AlignCenter);
        icon->setPixmap(promoAppIcon(app, 36));
        icon->setFixedSize(36, 36);
        name = new QLabel(this);
        name->setAlignment(Qt::AlignCenter);
        name->setMaximumWidth(160);
        name->setProperty("textRole", QStringLiteral("caption"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(8, 4, 8, 4);
        layout->setSpacing(6);
        layout->addWidget(icon, 0, Qt::AlignHCenter);
        layout->addWidget(name, 0, Qt::AlignHCenter);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (rect().contains(event->position().toPoint()))
            m_onTap();
    }

private:
    std::function<void()> m_onTap;
};

} // namespace

FileSelectionPage::FileSelectionPage(Workflow& workflow, QWidget* parent)
    : QWidget(parent), m_workflow(workflow)
{
    setObjectName(QStringLiteral("fileSelectionPage"));
    m_title = roleLabel(this, "heroTitle", true);
    m_title->setObjectName(QStringLiteral("fileSelectionTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    m_subtitle = roleLabel(this, "subtitle", true);
    m_subtitle->setAlignment(Qt::AlignCenter);

    auto* box = new DashedBorder({colors::kMuted, 2, 8, 6, 16}, this);
    box->setObjectName(QStringLiteral("pickBox"));
    box->setFixedWidth(600);
    m_pick = new QPushButton(box);
    m_pick->setObjectName(QStringLiteral("pickFilesButton"));
    m_pick->setIcon(
        QIcon(svgIcon(QStringLiteral(":/assets/icons/ui/folder.svg"), 20, colors::kOnAccent)));
    AppButtons::primary(m_pick);
    // 56 pixels in all: the style's vertical padding is 12 on each side.
    m_pick->setStyleSheet(QStringLiteral("min-height: 32px; max-height: 32px;"));
    connect(m_pick, &QPushButton::clicked, this, [this] { m_workflow.intake().selectFiles(); });

    auto* panel = new QFrame(box);
    panel->setObjectName(QStringLiteral("infoPanel"));
    m_formatsHeading = roleLabel(panel, "sectionHeading", true);
    m_formatsText = roleLabel(panel, "body", true);
    m_featuresHeading = roleLabel(panel, "sectionHeading", true);
    m_featuresText = roleLabel(panel, "body", true);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(16, 14, 16, 14);
    panelLayout->setSpacing(6);
    panelLayout->addWidget(m_formatsHeading);
    panelLayout->addWidget(m_formatsText);
    panelLayout->addSpacing(6);
    panelLayout->addWidget(m_featuresHeading);
    panelLayout->addWidget(m_featuresText);

    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(24, 24, 24, 24);
    boxLayout->setSpacing(16);
    boxLayout->addWidget(m_pick);
    boxLayout->addWidget(panel);

    m_appsHeading = roleLabel(this, "sectionHeading");
    m_appsHeading->setAlignment(Qt::AlignCenter);
    auto* apps = new QHBoxLayout;
    apps->setSpacing(16);
    apps->addStretch();
    for (int i = 0; i < promoApps().size(); ++i) {
        QLabel* name = nullptr;
        auto* button = new AppIconButton(
            promoApps().at(i), name, [this, i] { openApp(i); }, this);
        button->setObjectName(QStringLiteral("promoApp%1").arg(i));
        m_appNames << name;
        apps->addWidget(button);
    }
    apps->addStretch();

    auto* column = new QVBoxLayout;
    column->setSpacing(12);
    column->addStretch();
    column->addWidget(m_title);
    column->addWidget(m_subtitle);
    column->addSpacing(12);
    column->addWidget(box, 0, Qt::AlignHCenter);
    column->addSpacing(20);
    column->addWidget(m_appsHeading);
    column->addLayout(apps);
    column->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(40, 24, 40, 24);
    layout->addStretch();
    layout->addLayout(column, 0);
    layout->addStretch();

    retranslate();
    connect(&LocalizationScope::of(this), &LocalizationScope::changed, this,
            &FileSelectionPage::retranslate);
}

void FileSelectionPage::retranslate()
{
    const AppLocalizations& l10n = AppLocalizations::of(this);
    m_title->setText(l10n.fileSelectionTitle());
    m_subtitle->setText(l10n.fileSelectionSubtitle());
    m_pick->setText(l10n.selectPhotosButton());
    m_pick->setToolTip(
        shortcut_keys::labelWithKeys(l10n, l10n.selectPhotosButton(), shortcut_keys::addPhotos()));
    m_formatsHeading->setText(l10n.supportedFormatsHeading());
    m_formatsText->setText(l10n.supportedFormatsText());
    m_featuresHeading->setText(l10n.featureDescriptionHeading());
    m_featuresText->setText(l10n.featureDescriptionText());
    m_appsHeading->setText(l10n.myOtherApps());
    for (int i = 0; i < m_appNames.size(); ++i) {
        const QString name = promoApps().at(i).nameBuilder(l10n);
        const QFontMetrics metrics(m_appNames.at(i)->font());
        m_appNames.at(i)->setText(metrics.elidedText(name, Qt::ElideRight, 160));
        m_appNames.at(i)->setToolTip(name);
    }
}

void FileSelectionPage::openApp(int index)
{
    activatePromoApp(window(), promoApps().at(index),
                     [this](const QString& url) { m_workflow.links().openQuietly(url); });
}

} // namespace velto

#include "pages/about/about_screen.h"

#include "content/promo_data.h"
#include "l10n/localization_scope.h"
#include "pages/support/promo_app_row.h"
#include "platform/platform.h"
#include "widgets/role_label.h"
#include "widgets/scrolling_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace velto {
namespace {

constexpr int kMaxWidth = 860;

} // namespace

QString versionText(const Platform& platform)
{
    const auto orDash = [](const QString& part) {
        return part.isEmpty() ? QStringLiteral("-") : part;
    };
    try {
        AppInfo& info = platform.appInfo();
        return QStringLiteral("%1 (%2)").arg(orDash(info.version()), orDash(info.buildNumber()));
    } catch (const std::exception&) {
        return QStringLiteral("-");
    }
}

AboutScreen::AboutScreen(const Platform& platform, std::function<void(const QString&)> openLink,
                         QWidget* parent)
    : QWidget(parent), m_platform(platform)
{
    setObjectName(QStringLiteral("aboutScreen"));
    auto* page = ScrollingPage::fill(this, kMaxWidth, Qt::ScrollBarAlwaysOn);
    page->setObjectName(QStringLiteral("aboutScroll"));
    QWidget* column = page->columnWidget();

    QFrame* header = sectionCard(column);
    m_title = roleLabel(header, "cardTitle");
    m_title->setObjectName(QStringLiteral("aboutTitle"));
    m_versionLine = roleLabel(header, "note");
    m_versionLine->setObjectName(QStringLiteral("aboutVersion"));
    m_description = roleLabel(header, "bodyText", true);
    m_description->setObjectName(QStringLiteral("aboutDescription"));
    m_dependency = roleLabel(header, "note", true);
    m_dependency->setObjectName(QStringLiteral("aboutDependency"));
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(m_title, 1);
    titleRow->addWidget(m_versionLine, 0, Qt::AlignVCenter);
    auto* headerLayout = new QVBoxLayout(header);
    headerLayout->setContentsMargins(24, 20, 24, 20);
    headerLayout->setSpacing(12);
    headerLayout->addLayout(titleRow);
    headerLayout->addWidget(m_description);
    headerLayout->addWidget(m_dependency);

    QFrame* apps = sectionCard(column);
    m_appsHeading = roleLabel(apps, "cardTitle");
    m_appsHeading->setObjectName(QStringLiteral("aboutAppsHeading"));
    auto* appsLayout = new QVBoxLayout(apps);
    appsLayout->setContentsMargins(24, 20, 24, 20);
    appsLayout->setSpacing(8);
    appsLayout->addWidget(m_appsHeading);
    for (const PromoApp& app : promoApps()) {
        auto* row = new PromoAppRow(
            app, PromoAppRow::Text::compact,
            [this, &app, openLink] { activatePromoApp(window(), app, openLink); }, apps);
        appsLayout->addWidget(row);
    }

    page->column()->addWidget(header);
    page->column()->addWidget(apps);
    page->column()->addStretch();

    retranslate();
    connect(&LocalizationScope::of(this), &LocalizationScope::changed, this,
            &AboutScreen::retranslate);
}

void AboutScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Asked again each time the page is shown; answered on the next turn of the event loop.
    m_version.reset();
    retranslate();
    QTimer::singleShot(0, this, &AboutScreen::loadVersion);
}

void AboutScreen::loadVersion()
{
    m_version = versionText(m_platform);
    retranslate();
}

void AboutScreen::retranslate()
{
    const AppLocalizations& l10n = AppLocalizations::of(this);
    m_title->setText(l10n.aboutTitle());
    m_versionLine->setText(m_version ? l10n.versionLabel(*m_version) : l10n.loadingVersion());
    m_description->setText(l10n.aboutDescription());
    m_dependency->setText(l10n.dependencyNote());
    m_appsHeading->setText(l10n.myOtherApps());
}

} // namespace velto

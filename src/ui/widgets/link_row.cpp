#include "widgets/link_row.h"

#include "l10n/app_localizations.h"
#include "platform/platform.h"
#include "style/app_colors.h"
#include "style/app_theme.h"
#include "widgets/svg_icon.h"
#include "widgets/top_banner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto {
namespace {

QIcon uiIcon(const char* name)
{
    return QIcon(svgIcon(QStringLiteral(":/assets/icons/ui/%1.svg").arg(QLatin1String(name)), 16,
                         colors::kText));
}

} // namespace

LinkRow::LinkRow(const QString& label, const std::optional<QString>& url,
                 std::function<void()> onOpen, Platform& platform, QWidget* parent)
    : QFrame(parent), m_url(url.value_or(QString())), m_platform(platform)
{
    const AppLocalizations& l10n = AppLocalizations::of(parent);
    setProperty("surface", QStringLiteral("linkRow"));

    auto* icon = new QLabel(this);
    icon->setPixmap(svgIcon(QStringLiteral(":/assets/icons/ui/link.svg"), 18, colors::kAccent));
    auto* title = new QLabel(label, this);
    title->setProperty("textRole", QStringLiteral("sectionHeading"));
    auto* address = new QLabel(this);
    address->setObjectName(QStringLiteral("linkRowUrl"));
    address->setWordWrap(true);
    if (m_url.isEmpty()) {
        address->setText(l10n.noLinkConfigured());
        address->setProperty("textRole", QStringLiteral("small"));
    } else {
        address->setText(m_url);
        address->setProperty("textRole", QStringLiteral("link"));
        address->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(title);
    texts->addWidget(address);

    m_copy = new QPushButton(uiIcon("copy"), l10n.copyText(), this);
    m_copy->setObjectName(QStringLiteral("linkRowCopy"));
    AppButtons::secondary(m_copy);
    m_copy->setEnabled(!m_url.isEmpty());
    m_open = new QPushButton(uiIcon("open-in-new"), l10n.openLink(), this);
    m_open->setObjectName(QStringLiteral("linkRowOpen"));
    AppButtons::secondary(m_open);
    m_open->setEnabled(!m_url.isEmpty() && onOpen);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(12);
    layout->addWidget(icon, 0, Qt::AlignVCenter);
    layout->addLayout(texts, 1);
    layout->addWidget(m_copy);
    layout->addWidget(m_open);

    connect(m_copy, &QPushButton::clicked, this, &LinkRow::copy);
    if (onOpen)
        connect(m_open, &QPushButton::clicked, this, std::move(onOpen));
}

void LinkRow::copy()
{
    try {
        m_platform.clipboard().setText(m_url);
    } catch (const std::exception&) {
        return;
    }
    if (isVisible())
        showTopBanner(this, AppLocalizations::of(this).linkCopied());
}

} // namespace velto

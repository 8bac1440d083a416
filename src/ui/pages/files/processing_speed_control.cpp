#include "pages/files/processing_speed_control.h"

#include "l10n/app_localizations.h"
#include "style/app_colors.h"
#include "widgets/svg_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>

namespace velto {
namespace {

constexpr int kMenuWidth = 100;
constexpr int kMenuHeight = 420;

} // namespace

ProcessingSpeedControl::ProcessingSpeedControl(int limit, QWidget* parent)
    : LayoutButton(parent), m_limit(limit), m_menu(new QMenu(this))
{
    setObjectName(QStringLiteral("processingSpeed"));
    setCursor(Qt::PointingHandCursor);
    auto* icon = new QLabel(this);
    icon->setPixmap(
        svgIcon(QStringLiteral(":/assets/icons/ui/speed.svg"), 16, colors::kSecondaryText));
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_title = new QLabel(this);
    m_title->setProperty("textRole", QStringLiteral("fieldLabel"));
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Not transparent: it shows the hint when the pointer rests on it.
    m_info = new QLabel(this);
    m_info->setObjectName(QStringLiteral("processingSpeedHint"));
    m_info->setPixmap(svgIcon(QStringLiteral(":/assets/icons/ui/info.svg"), 14, colors::kMuted));
    m_value = new QLabel(this);
    m_value->setObjectName(QStringLiteral("processingSpeedValue"));
    m_value->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* arrow = new QLabel(this);
    arrow->setPixmap(
        svgIcon(QStringLiteral(":/assets/icons/ui/expand.svg"), 14, colors::kSecondaryText));
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 0, 10, 0);
    layout->setSpacing(6);
    layout->addWidget(icon);
    layout->addWidget(m_title);
    layout->addWidget(m_info);
    layout->addSpacing(4);
    layout->addWidget(m_value);
    layout->addWidget(arrow);

    m_menu->setObjectName(QStringLiteral("processingSpeedMenu"));
    m_menu->setFixedWidth(kMenuWidth);
    m_menu->setMaximumHeight(kMenuHeight);
    for (int value = 1; value <= m_limit; ++value) {
        QAction* action = m_menu->addAction(QString::number(value));
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, value] { emit valueChosen(value); });
    }
    connect(this, &QPushButton::clicked, this, &ProcessingSpeedControl::openMenu);
    retranslate();
}

void ProcessingSpeedControl::setValue(int value)
{
    m_shown = std::clamp(value, 1, m_limit);
    m_value->setText(QString::number(m_shown));
    const QList<QAction*> actions = m_menu->actions();
    for (int i = 0; i < actions.size(); ++i)
        actions.at(i)->setChecked(i + 1 == m_shown);
    retranslate();
}

void ProcessingSpeedControl::retranslate()
{
    const AppLocalizations& l10n = AppLocalizations::of(this);
    m_title->setText(l10n.processingSpeed());
    m_info->setToolTip(l10n.concurrencyHint());
    setAccessibleName(l10n.processingSpeed() + QStringLiteral(": ") + QString::number(m_shown));
    setAccessibleDescription(l10n.concurrencyHint());
}

void ProcessingSpeedControl::openMenu()
{
    m_menu->popup(mapToGlobal(QPoint(width() - kMenuWidth, height())));
}

} // namespace velto

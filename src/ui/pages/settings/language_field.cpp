#include "pages/settings/language_field.h"

#include "l10n/app_localizations.h"
#include "settings/settings_keys.h"
#include "style/app_colors.h"
#include "widgets/eliding_label.h"
#include "widgets/svg_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>

namespace velto {
namespace {

constexpr int kWidth = 240;

} // namespace

const QStringList& LanguageField::values()
{
    static const QStringList all{settings::kLocaleSystem, QStringLiteral("zh"),
                                 QStringLiteral("zh_Hant"), QStringLiteral("en")};
    return all;
}

LanguageField::LanguageField(QWidget* parent)
    : LayoutButton(parent), m_value(settings::kLocaleSystem), m_menu(new QMenu(this))
{
    setObjectName(QStringLiteral("languageField"));
    setProperty("controlStyle", QStringLiteral("field"));
    setCursor(Qt::PointingHandCursor);
    setFixedWidth(kWidth);
    auto* icon = new QLabel(this);
    icon->setPixmap(
        svgIcon(QStringLiteral(":/assets/icons/ui/globe.svg"), 16, colors::kSecondaryText));
    m_label = new ElidingLabel(this);
    m_label->setObjectName(QStringLiteral("languageFieldLabel"));
    auto* arrow = new QLabel(this);
    arrow->setPixmap(
        svgIcon(QStringLiteral(":/assets/icons/ui/expand.svg"), 14, colors::kSecondaryText));
    for (QWidget* part : {static_cast<QWidget*>(icon), static_cast<QWidget*>(m_label),
                          static_cast<QWidget*>(arrow)})
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(8);
    layout->addWidget(icon);
    layout->addWidget(m_label, 1);
    layout->addWidget(arrow);

    m_menu->setObjectName(QStringLiteral("languageMenu"));
    m_menu->setMinimumWidth(kWidth);
    for (const QString& value : values()) {
        QAction* action = m_menu->addAction(QString());
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, value] { emit valueChosen(value); });
    }
    connect(this, &QPushButton::clicked, this, &LanguageField::openMenu);
    retranslate();
}

void LanguageField::setValue(const QString& value)
{
    m_value = value;
    retranslate();
}

QString LanguageField::label() const
{
    return m_label->text();
}

void LanguageField::retranslate()
{
    const AppLocalizations& l10n = AppLocalizations::of(this);
    const QStringList labels{l10n.languageSystemDefault(), l10n.languageChinese(),
                             l10n.languageTraditionalChinese(), l10n.languageEnglish()};
    const qsizetype current = values().indexOf(m_value);
    const QList<QAction*> actions = m_menu->actions();
    for (int i = 0; i < actions.size(); ++i) {
        actions.at(i)->setText(labels.at(i));
        actions.at(i)->setChecked(i == current);
    }
    m_label->setText(labels.at(std::max<qsizetype>(0, current)));
    setAccessibleName(l10n.languageSectionTitle() + QStringLiteral(": ") + m_label->text());
}

void LanguageField::openMenu()
{
    m_menu->popup(mapToGlobal(QPoint(0, height() + 4)));
}

} // namespace velto

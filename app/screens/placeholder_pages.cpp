/*
 * Shows one title label whose text is the given function applied to the current localizations.
 */
#include "screens/placeholder_pages.h"

#include "l10n/localization_scope.h"

#include <QLabel>
#include <QVBoxLayout>

namespace velto {

TitlePage::TitlePage(std::function<QString(const AppLocalizations&)> title, QWidget* parent)
    : QWidget(parent), m_title(std::move(title))
{
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("pageTitle"));
    m_label->setProperty("textRole", QStringLiteral("pageTitle"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 40, 40, 40);
    layout->addWidget(m_label);
    layout->addStretch();
    const auto retranslate = [this] {
        m_label->setText(m_title(AppLocalizations::of(this)));
    };
    retranslate();
    // With the page as context, the lambda reruns on each localization change and stops when the
    // page is destroyed.
    connect(&LocalizationScope::of(this), &LocalizationScope::changed, this, retranslate);
}

} // namespace velto

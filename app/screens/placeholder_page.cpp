/*
 * Shows a settings title and a combo box of languages whose entries line up by index with
 * kLanguageValues. The stored override is read once at construction, item labels are refilled on
 * each localization change, and choosing an entry stores its value and then reports the resulting
 * locale through the callback.
 */
#include "screens/placeholder_page.h"

#include "l10n/app_localizations.h"
#include "l10n/locale_resolution.h"
#include "l10n/localization_scope.h"
#include "platform/debug_log.h"
#include "services/app_settings.h"
#include "services/settings_keys.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace velto {
namespace {

// The stored values of the language choice, in menu order.
const QStringList kLanguageValues{settings::kLocaleSystem, QStringLiteral("zh"),
                                  QStringLiteral("zh_Hant"), QStringLiteral("en")};

} // namespace

PlaceholderPage::PlaceholderPage(AppSettings& settings, LocaleChanged onLocaleChanged,
                                 QWidget* parent)
    : QWidget(parent), m_settings(settings), m_onLocaleChanged(std::move(onLocaleChanged)),
      m_languageSetting(settings::kLocaleSystem)
{
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("placeholderTitle"));
    m_title->setProperty("textRole", QStringLiteral("pageTitle"));

    m_languageTitle = new QLabel(this);
    m_languageCombo = new QComboBox(this);
    m_languageCombo->setObjectName(QStringLiteral("languageCombo"));
    m_languageCombo->setFixedWidth(240);
    // The items start with empty text; retranslate fills them, and its four labels must stay in
    // step with the four values here.
    for (qsizetype i = 0; i < kLanguageValues.size(); ++i)
        m_languageCombo->addItem(QString());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 40, 40, 40);
    layout->setSpacing(12);
    layout->addWidget(m_title);
    layout->addSpacing(24);
    layout->addWidget(m_languageTitle);
    layout->addWidget(m_languageCombo);
    layout->addStretch();

    try {
        // When reading throws, m_languageSetting keeps its initial system value.
        m_languageSetting = m_settings.getLocaleOverride();
    } catch (const std::exception& error) {
        debugLog(QStringLiteral("Cannot read the language setting: %1").arg(error.what()));
    }
    // Called before the connection so the texts and selection are set on construction.
    retranslate();
    connect(&LocalizationScope::of(this), &LocalizationScope::changed, this,
            &PlaceholderPage::retranslate);
    // activated is emitted only for a user's choice, so the setCurrentIndex in retranslate does
    // not call chooseLanguage.
    connect(m_languageCombo, &QComboBox::activated, this, &PlaceholderPage::chooseLanguage);
}

void PlaceholderPage::retranslate()
{
    const AppLocalizations& l10n = AppLocalizations::of(this);
    m_title->setText(l10n.navSettings());
    m_languageTitle->setText(l10n.languageSectionTitle());
    const QStringList labels{l10n.languageSystemDefault(), l10n.languageChinese(),
                             l10n.languageTraditionalChinese(), l10n.languageEnglish()};
    for (int i = 0; i < labels.size(); ++i)
        m_languageCombo->setItemText(i, labels.at(i));
    // A stored value outside the menu shows as the system default.
    m_languageCombo->setCurrentIndex(std::max<int>(0, kLanguageValues.indexOf(m_languageSetting)));
}

void PlaceholderPage::chooseLanguage(int index)
{
    // An index outside the list falls back to the system value.
    const QString value = kLanguageValues.value(index, settings::kLocaleSystem);
    // Remembered before storing, so a later retranslate still selects this entry even if storing
    // fails.
    m_languageSetting = value;
    try {
        m_settings.setLocaleOverride(value);
    } catch (const std::exception& error) {
        debugLog(QStringLiteral("Cannot store the language setting: %1").arg(error.what()));
        // When storing fails, no locale change is reported.
        return;
    }
    m_onLocaleChanged(mapOverrideToLocale(value));
}

} // namespace velto

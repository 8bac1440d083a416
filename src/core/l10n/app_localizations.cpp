#include "l10n/app_localizations.h"

#include "l10n/app_localizations_en.h"
#include "l10n/app_localizations_zh.h"
#include "l10n/localization_scope.h"

namespace velto {

const AppLocalizationsDelegate AppLocalizations::delegate;

const QList<AppLocale>& AppLocalizations::supportedLocales()
{
    static const QList<AppLocale> locales{
        AppLocale(QStringLiteral("en")),
        AppLocale(QStringLiteral("zh")),
        AppLocale(QStringLiteral("zh"), QStringLiteral("Hant")),
    };
    return locales;
}

const AppLocalizations& AppLocalizations::of(const QObject* context)
{
    return LocalizationScope::of(context).localizations();
}

const AppLocalizations& englishLocalizations()
{
    static const AppLocalizationsEn english;
    return english;
}

std::unique_ptr<AppLocalizations> lookupAppLocalizations(const AppLocale& locale)
{
    const QString& language = locale.languageCode();
    if (language == u"zh" && locale.scriptCode() == u"Hant")
        return std::make_unique<AppLocalizationsZhHant>();
    if (language == u"en")
        return std::make_unique<AppLocalizationsEn>();
    if (language == u"zh")
        return std::make_unique<AppLocalizationsZh>();
    throw UnsupportedLocaleError(
        QStringLiteral("The application's localizations delegate cannot load the unsupported "
                       "locale \"%1\"")
            .arg(locale.toString())
            .toStdString());
}

bool AppLocalizationsDelegate::isSupported(const AppLocale& locale) const
{
    return locale.languageCode() == u"en" || locale.languageCode() == u"zh";
}

std::unique_ptr<AppLocalizations> AppLocalizationsDelegate::load(const AppLocale& locale) const
{
    return lookupAppLocalizations(locale);
}

bool AppLocalizationsDelegate::shouldReload(const AppLocalizationsDelegate&) const
{
    return false;
}

} // namespace velto

#include "l10n/locale_resolution.h"

#include "settings/settings_keys.h"

namespace velto {
namespace {

std::optional<AppLocale> find(const QList<AppLocale>& supported, auto matches)
{
    for (const AppLocale& locale : supported) {
        if (matches(locale))
            return locale;
    }
    return std::nullopt;
}

} // namespace

AppLocale resolveLocale(const QList<AppLocale>& preferred, const QList<AppLocale>& supported)
{
    Q_ASSERT(!supported.isEmpty());
    const auto closeMatch = [&](const AppLocale& wanted) -> std::optional<AppLocale> {
        if (supported.contains(wanted))
            return wanted;
        return find(supported, [&](const AppLocale& l) {
            return l.languageCode() == wanted.languageCode() &&
                   ((!wanted.scriptCode().isEmpty() && l.scriptCode() == wanted.scriptCode()) ||
                    (!wanted.countryCode().isEmpty() && l.countryCode() == wanted.countryCode()));
        });
    };
    for (qsizetype i = 0; i < preferred.size(); ++i) {
        const AppLocale& wanted = preferred.at(i);
        if (auto match = closeMatch(wanted))
            return *match;
        const auto languageMatch = find(supported, [&](const AppLocale& l) {
            return l.languageCode() == wanted.languageCode();
        });
        if (!languageMatch)
            continue;
        for (qsizetype j = i + 1;
             j < preferred.size() && preferred.at(j).languageCode() == wanted.languageCode(); ++j) {
            if (auto match = closeMatch(preferred.at(j)))
                return *match;
        }
        return *languageMatch;
    }
    return supported.first();
}

QList<AppLocale> parseLanguageTags(const QStringList& tags)
{
    QList<AppLocale> locales;
    for (const QString& tag : tags)
        locales << AppLocale::fromTag(tag);
    return locales;
}

std::optional<AppLocale> mapOverrideToLocale(const QString& value)
{
    if (value == settings::kLocaleSystem)
        return std::nullopt;
    if (value == u"zh_Hant")
        return AppLocale(QStringLiteral("zh"), QStringLiteral("Hant"));
    return AppLocale(value);
}

} // namespace velto

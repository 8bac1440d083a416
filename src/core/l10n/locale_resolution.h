#pragma once

#include "l10n/app_locale.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace velto {

// Picks one of `supported` for the user's preferred languages, best first. The first
// preference that matches decides: exactly, by language and script, by language and
// region, or else by language alone; in that last case the preferences right after it
// with the same language may still match more closely ("zh-TW" followed by
// "zh-Hant-TW" selects the traditional script). Without any match, the first supported
// locale.
AppLocale resolveLocale(const QList<AppLocale>& preferred, const QList<AppLocale>& supported);

// The system's preferred languages, as BCP 47 tags, best first.
QList<AppLocale> parseLanguageTags(const QStringList& tags);

// The locale for a stored language choice: "system" gives none (follow the system),
// "zh_Hant" gives Chinese in the traditional script, any other text a locale with that
// language code. Exact and case-sensitive.
std::optional<AppLocale> mapOverrideToLocale(const QString& value);

} // namespace velto

#include "l10n/app_localizations.h"
#include "l10n/locale_resolution.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

TEST(AppLocale, ParsesSystemTagsAndPosixNames)
{
    struct Case {
        const char* tag;
        const char* expected;
    } const cases[] = {
        {"zh-Hant-TW", "zh_Hant_TW"}, {"zh-TW", "zh_TW"},      {"en", "en"},
        {"zh_TW.UTF-8", "zh_TW"},     {"EN-us", "en_US"},      {"sr-Latn-RS@x", "sr_Latn_RS"},
        {"es-419", "es_419"},         {"de-DE-1996", "de_DE"}, {"iw-IL", "he_IL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(AppLocale::fromTag(QString::fromUtf8(c.tag)).toString(),
                  QString::fromUtf8(c.expected));
    }
}

// The system's preferred languages, best first, and the supported locale they select.
struct ResolutionCase : testing::NamedCase<ResolutionCase> {
    QStringList preferred;
    AppLocale expected;
};

const ResolutionCase kResolutions[] = {
    {"NothingPreferred", {}, AppLocale("en")},
    {"FrenchOnly", {"fr-FR", "fr"}, AppLocale("en")},
    {"EnglishWithRegion", {"en-GB"}, AppLocale("en")},
    {"TraditionalScript", {"zh-Hant-TW"}, AppLocale("zh", "Hant")},
    {"TraditionalScriptHongKong", {"zh-Hant-HK"}, AppLocale("zh", "Hant")},
    {"SimplifiedScript", {"zh-Hans-CN"}, AppLocale("zh")},
    {"TaiwanWithoutScript", {"zh-TW"}, AppLocale("zh")},
    {"TaiwanThenItsScript", {"zh-TW", "zh-Hant-TW", "zh-Hant"}, AppLocale("zh", "Hant")},
    {"UnsupportedThenTraditional", {"fr-FR", "zh-Hant-TW"}, AppLocale("zh", "Hant")},
    {"ChineseBeforeEnglish", {"zh-CN", "en-US"}, AppLocale("zh")},
    {"GermanThenEnglishThenChinese", {"de-DE", "en-US", "zh"}, AppLocale("en")},
    {"PosixTaiwan", {"zh_TW.UTF-8"}, AppLocale("zh")},
};

class ResolutionTable : public ::testing::TestWithParam<ResolutionCase> {};

TEST_P(ResolutionTable, PicksTheBestSupportedLocale)
{
    const ResolutionCase& c = GetParam();
    EXPECT_EQ(resolveLocale(parseLanguageTags(c.preferred), AppLocalizations::supportedLocales())
                  .toString(),
              c.expected.toString());
}

INSTANTIATE_TEST_SUITE_P(SystemLanguages, ResolutionTable, ::testing::ValuesIn(kResolutions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MapOverrideToLocale, FollowsTheStoredValueExactly)
{
    struct Case {
        const char* stored;
        std::optional<AppLocale> locale;
        AppLocale active; // what a forced locale resolves to
    } const cases[] = {
        {"system", std::nullopt, {}},
        {"en", AppLocale("en"), AppLocale("en")},
        {"zh", AppLocale("zh"), AppLocale("zh")},
        {"zh_Hant", AppLocale("zh", "Hant"), AppLocale("zh", "Hant")},
        {"fr", AppLocale("fr"), AppLocale("en")},
        {"System", AppLocale("System"), AppLocale("en")},
        {"ZH", AppLocale("ZH"), AppLocale("en")},
        {"zh_hant", AppLocale("zh_hant"), AppLocale("en")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const auto locale = mapOverrideToLocale(QString::fromUtf8(c.stored));
        EXPECT_EQ(locale, c.locale);
        if (locale) {
            EXPECT_EQ(resolveLocale({*locale}, AppLocalizations::supportedLocales()), c.active);
        }
    }
}

} // namespace
} // namespace velto

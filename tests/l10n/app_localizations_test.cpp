#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "support/printers.h"

#include <gtest/gtest.h>
#include <QObject>

#include <functional>

namespace velto {
namespace {

// The application title tells the three message sets apart without looking at types.
const QString kEnglish = QStringLiteral("EXIF Editor");
const QString kSimplified = QStringLiteral("EXIF编辑器");
const QString kTraditional = QStringLiteral("EXIF編輯器");

struct LocaleCase : testing::NamedCase<LocaleCase> {
    AppLocale locale;
    bool supported;
    QString title; // empty: the lookup fails
};

const LocaleCase kLocaleCases[] = {
    {"EnglishWithRegion", AppLocale("en", "", "US"), true, kEnglish},
    {"Chinese", AppLocale("zh"), true, kSimplified},
    {"ChineseSimplifiedScript", AppLocale("zh", "Hans"), true, kSimplified},
    {"ChineseTaiwanWithoutScript", AppLocale("zh", "", "TW"), true, kSimplified},
    {"ChineseTraditionalScript", AppLocale("zh", "Hant"), true, kTraditional},
    {"ChineseTraditionalScriptHongKong", AppLocale("zh", "Hant", "HK"), true, kTraditional},
    {"Japanese", AppLocale("ja"), false, {}},
};

class LocaleTable : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleTable, SupportAndLookupFollowLanguageThenScript)
{
    const LocaleCase& c = GetParam();
    EXPECT_EQ(AppLocalizations::delegate.isSupported(c.locale), c.supported);
    if (c.title.isEmpty()) {
        try {
            lookupAppLocalizations(c.locale);
            ADD_FAILURE() << "lookup of an unsupported locale succeeded";
        } catch (const UnsupportedLocaleError& error) {
            EXPECT_NE(std::string(error.what()).find('"' + c.locale.toString().toStdString() + '"'),
                      std::string::npos)
                << error.what();
        }
    } else {
        EXPECT_EQ(lookupAppLocalizations(c.locale)->appTitle(), c.title);
        EXPECT_EQ(AppLocalizations::delegate.load(c.locale)->appTitle(), c.title);
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleTable, ::testing::ValuesIn(kLocaleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AppLocalizationsDelegate, NeverAsksForAReload)
{
    const AppLocalizationsDelegate other;
    EXPECT_FALSE(AppLocalizations::delegate.shouldReload(other));
    EXPECT_FALSE(AppLocalizations::delegate.shouldReload(AppLocalizations::delegate));
}

TEST(AppLocalizations, SupportedLocalesAreEnglishChineseTraditionalInThatOrder)
{
    const QList<AppLocale> expected{AppLocale("en"), AppLocale("zh"), AppLocale("zh", "Hant")};
    EXPECT_EQ(AppLocalizations::supportedLocales(), expected);
}

// Messages that take values: the pieces in each language, values inserted unformatted.
struct MessageCase : testing::NamedCase<MessageCase> {
    std::function<QString(const AppLocalizations&)> render;
    QString english, simplified, traditional;
};

const MessageCase kMessages[] = {
    {"versionLabel", [](auto& l) { return l.versionLabel("1.2.0 (5)"); }, "Version: 1.2.0 (5)",
     "版本：1.2.0 (5)", "版本：1.2.0 (5)"},
    {"pathLabel", [](auto& l) { return l.pathLabel("/a b"); }, "Path: /a b", "路径：/a b",
     "路徑：/a b"},
    {"currentDirectoryLabel", [](auto& l) { return l.currentDirectoryLabel("-"); },
     "Current directory: -", "当前目录：-", "目前目錄：-"},
    {"dngDetectFailed", [](auto& l) { return l.dngDetectFailed("boom"); }, "Detection failed: boom",
     "检测失败：boom", "偵測失敗：boom"},
    {"dngSetPathFailed", [](auto& l) { return l.dngSetPathFailed("boom"); },
     "Failed to set path: boom", "设置路径失败：boom", "設定路徑失敗：boom"},
    {"selectDirectoryFailed", [](auto& l) { return l.selectDirectoryFailed("boom"); },
     "Failed to select directory: boom", "选择目录失败：boom", "選擇目錄失敗：boom"},
    {"openLinkFailed", [](auto& l) { return l.openLinkFailed("Cannot open link"); },
     "Open link failed: Cannot open link", "打开链接失败：Cannot open link",
     "開啟連結失敗：Cannot open link"},
    {"selectedFilesCountLabel", [](auto& l) { return l.selectedFilesCountLabel(1500); },
     "Selected files (1500)", "已选择的文件（1500）", "已選擇的檔案（1500）"},
    {"cameraDialogTitleForFile", [](auto& l) { return l.cameraDialogTitleForFile("IMG_1.CR3"); },
     "Select camera model for file\nFile: IMG_1.CR3", "为文件选择相机型号\n文件：IMG_1.CR3",
     "為檔案選擇相機型號\n檔案：IMG_1.CR3"},
    {"favoriteAddedBanner", [](auto& l) { return l.favoriteAddedBanner("Sony", "α7 IV"); },
     "Added to favorites Sony α7 IV", "已收藏 Sony α7 IV", "已收藏 Sony α7 IV"},
    {"favoriteRemovedBanner", [](auto& l) { return l.favoriteRemovedBanner("Sony", "α7 IV"); },
     "Removed from favorites Sony α7 IV", "已取消收藏 Sony α7 IV", "已取消收藏 Sony α7 IV"},
    {"languageEntries",
     [](auto& l) {
         return QStringList{l.languageSectionTitle(), l.languageSystemDefault(),
                            l.languageChinese(), l.languageTraditionalChinese(),
                            l.languageEnglish()}
             .join(u'|');
     },
     "Language|System Default|Chinese|Traditional Chinese|English",
     "语言|跟随系统|中文|繁体中文|英语", "語言|跟隨系統|簡體中文|繁體中文|英文"},
};

class MessageTable : public ::testing::TestWithParam<MessageCase> {};

TEST_P(MessageTable, EachLanguageAnswersWithItsOwnText)
{
    const MessageCase& c = GetParam();
    EXPECT_EQ(c.render(*lookupAppLocalizations(AppLocale("en"))), c.english);
    EXPECT_EQ(c.render(*lookupAppLocalizations(AppLocale("zh"))), c.simplified);
    EXPECT_EQ(c.render(*lookupAppLocalizations(AppLocale("zh", "Hant"))), c.traditional);
}

INSTANTIATE_TEST_SUITE_P(Messages, MessageTable, ::testing::ValuesIn(kMessages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LocalizationScope, IsFoundFromAnyDescendantAndMissingOutsideOne)
{
    QObject root;
    auto* scope = new LocalizationScope(lookupAppLocalizations(AppLocale("zh")), &root);
    QObject child(&root);
    QObject grandChild(&child);
    EXPECT_EQ(&LocalizationScope::of(&grandChild), scope);
    EXPECT_EQ(AppLocalizations::of(&grandChild).appTitle(), kSimplified);

    QObject stranger;
    EXPECT_THROW(AppLocalizations::of(&stranger), std::logic_error);
}

TEST(LocalizationScope, AnnouncesANewMessageSet)
{
    QObject root;
    auto* scope = new LocalizationScope(lookupAppLocalizations(AppLocale("en")), &root);
    int changes = 0;
    QObject::connect(scope, &LocalizationScope::changed, [&] {
        ++changes;
        EXPECT_EQ(AppLocalizations::of(&root).appTitle(), kTraditional);
    });
    scope->setLocalizations(lookupAppLocalizations(AppLocale("zh", "Hant")));
    EXPECT_EQ(changes, 1);
}

} // namespace
} // namespace velto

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
    {"itemsSkipped", [](auto& l) { return l.itemsSkipped(1) + "|" + l.itemsSkipped(3); },
     "Skipped 1 item that is not a RAW or DNG photo|Skipped 3 items that are not RAW or DNG "
     "photos",
     "已跳过 1 个非 RAW/DNG 照片的项目|已跳过 3 个非 RAW/DNG 照片的项目",
     "已略過 1 個非 RAW/DNG 照片的項目|已略過 3 個非 RAW/DNG 照片的項目"},
    {"loadingProgress", [](auto& l) { return l.loadingProgress(3, 10); }, "Loading… 3/10",
     "读取中… 3/10", "讀取中… 3/10"},
    {"fileTableTexts",
     [](auto& l) {
         return QStringList{l.clearSelected(),
                            l.addMoreFiles(),
                            l.columnIndex(),
                            l.columnFileName(),
                            l.columnSize(),
                            l.columnDevice(),
                            l.columnCapturedAt(),
                            l.columnCameraModel(),
                            l.columnActions(),
                            l.loading(),
                            l.selectModel(),
                            l.fileNameCopied(),
                            l.deviceInfoCopied(),
                            l.captureTimeCopied(),
                            l.applyToAllFiles(),
                            l.outputLocation(),
                            l.readingOutputSettings(),
                            l.outputDirectoryCopied(),
                            l.processingSpeed(),
                            l.concurrencyHint(),
                            l.processingButton(),
                            l.readingFilesButton(),
                            l.startConversion(),
                            l.stopProcessing(),
                            l.statusConverting(),
                            l.statusWriting(),
                            l.statusDone(),
                            l.statusFailed(),
                            l.statusSkipped(),
                            l.statusQueued(),
                            l.copyText(),
                            l.removeFile()}
             .join(u'|');
     },
     "Clear selected|Add more files|Index|File Name|Size|Device|Captured At|Camera "
     "Model|Actions|Loading…|Select Model|File name copied to clipboard|Device info copied to "
     "clipboard|Capture time copied to clipboard|Apply to all files|Output Location|Reading output "
     "directory settings…|Output directory copied to clipboard|Processing speed|Select a "
     "concurrency level based on performance. Higher values use more "
     "CPU/memory.|Processing…|Reading files…|Start "
     "conversion|Stop|Converting|Writing|Done|Failed|Skipped|Queued|Copy|Remove",
     "清空已选|添加更多文件|序号|文件名|大小|设备|拍摄时间|相机型号|操作|读取中…|选择型号|"
     "文件名已复制到剪贴板|设备信息已复制到剪贴板|拍摄时间已复制到剪贴板|应用到所有文件|输出位置|"
     "读取输出目录设置中…|输出目录已复制到剪贴板|处理速度|请按性能选择并发数，数值越大占用更多 "
     "CPU/内存。|处理中…|读取文件中…|开始转换|停止|转换中|写入中|完成|失败|已跳过|排队中|复制|移除",
     "清空已選|新增更多檔案|序號|檔名|大小|設備|拍攝時間|相機型號|操作|讀取中…|選擇型號|"
     "檔名已複製到剪貼簿|設備資訊已複製到剪貼簿|拍攝時間已複製到剪貼簿|應用到所有檔案|輸出位置|"
     "讀取輸出目錄設定中…|輸出目錄已複製到剪貼簿|處理速度|請依效能選擇並發數，數值越大會占用更多 "
     "CPU/"
     "記憶體。|處理中…|讀取檔案中…|開始轉換|停止|轉換中|寫入中|完成|失敗|已跳過|排隊中|複製|移除"},
    {"selectedCamera", [](auto& l) { return l.selectedCamera("Sony", "α1"); }, "Selected: Sony α1",
     "已选择：Sony α1", "已選擇：Sony α1"},
    {"cameraDialogTexts",
     [](auto& l) {
         return QStringList{l.searchBrandOrModel(), l.favorites(),   l.noFavoriteCameras(),
                            l.selectBrandFirst(),   l.cancel(),      l.confirmSelection(),
                            l.clearSearch(),        l.inFavorites(), l.notInFavorites(),
                            l.brandsList(),         l.modelsList()}
             .join(u'|');
     },
     "Search brand or model|Favorites|No favorite cameras|Please select a brand "
     "first|Cancel|Confirm Selection|Clear search|In favorites|Not in favorites|Brands|Models",
     "搜索品牌或型号|收藏|暂无收藏的相机型号|请先选择品牌|取消|确认选择|清除搜索|已收藏|未收藏|"
     "品牌|型号",
     "搜尋品牌或型號|收藏|暫無收藏的相機型號|請先選擇品牌|取消|確認選擇|清除搜尋|已收藏|未收藏|"
     "品牌|型號"},
    {"converterAndSettingsTexts",
     [](auto& l) {
         return QStringList{l.downloadDngConverter(),
                            l.redetect(),
                            l.detecting(),
                            l.selectPath(),
                            l.notNow(),
                            l.stillNotDetected(),
                            l.selectedPathInvalid(),
                            l.information(),
                            l.converterNote(),
                            l.goToSettings(),
                            l.gotIt(),
                            l.noLinkConfigured(),
                            l.openLink(),
                            l.linkCopied(),
                            l.statusAvailable(),
                            l.statusNotDetected(),
                            l.statusUnknown(),
                            l.sameAsSourceDirectory(),
                            l.customDirectory(),
                            l.currentModeSource(),
                            l.selectDirectory(),
                            l.detectionStatusUnknown(),
                            l.pathSetDetected(),
                            l.outputDirectoryUpdated()}
             .join(u'|');
     },
     "Download DNG Converter|Re-detect|Detecting…|Select Path|Not now|Still not detected. Please "
     "ensure it is installed or try selecting the path.|Selected path invalid or not detected. "
     "Please select the .app or its executable and retry.|Information|Note: This app does not "
     "bundle third-party executables. If Adobe DNG Converter is not detected, click “Download DNG "
     "Converter” for official/mirror links, or manually select its installation path.|Go to "
     "Settings|Got it|No link configured|Open|Link copied to clipboard|Available|Not "
     "detected|Unknown|Same as source directory|Custom directory|Current mode: same as source "
     "directory|Select Directory|Detection status unknown, please retry later.|Path set "
     "successfully, Adobe DNG Converter detected|Output directory updated",
     "下载DNG "
     "Converter|重新检测|检测中…|选择路径|稍后再说|仍未检测到，请确认是否已安装或尝试选择路径|"
     "所选路径无效或仍未检测到，请确认选择 .app "
     "或其可执行文件后重试|说明|说明：本应用不捆绑第三方可执行文件。若未检测到 Adobe DNG "
     "Converter，请点击“下载DNG "
     "Converter”获取官方或镜像下载地址，或手动选择其安装路径。|前往设置|知道了|未配置链接|打开|"
     "链接已复制到剪贴板|可用|未检测到|未知|与源文件同目录|自定义目录|当前模式：与源文件同目录|"
     "选择目录|检测状态未知，请稍后重试|路径设置成功，已检测到 Adobe DNG Converter|输出目录已更新",
     "下載 DNG "
     "Converter|重新偵測|偵測中…|選擇路徑|稍後再說|仍未偵測到，請確認是否已安裝或嘗試選擇路徑|"
     "所選路徑無效或仍未偵測到，請確認選擇 .app "
     "或其可執行檔後重試|資訊|說明：本應用不綁定第三方可執行檔。若未偵測到 Adobe DNG "
     "Converter，請點擊「下載 DNG "
     "Converter」取得官方或鏡像下載地址，或手動選擇其安裝路徑。|前往設定|知道了|未設定連結|開啟|"
     "連結已複製到剪貼簿|可用|未偵測到|未知|與來源檔案同目錄|自訂目錄|目前模式：與來源檔案同目錄|"
     "選擇目錄|偵測狀態未知，請稍後重試|路徑設定成功，已偵測到 Adobe DNG Converter|輸出目錄已更新"},
    {"aboutSupportAndFeedbackTexts",
     [](auto& l) {
         return QStringList{l.aboutTitle(),
                            l.loadingVersion(),
                            l.aboutDescription(),
                            l.dependencyNote(),
                            l.supportAndSponsorship(),
                            l.sponsorshipCaption(),
                            l.promoLumenNotesDescription(),
                            l.promoFrameKitDescription(),
                            l.promoTrailLogDescription(),
                            l.socialMedia(),
                            l.qrCodeNotFound(),
                            l.platformXiaohongshu(),
                            l.platformJike(),
                            l.platformBlog()}
             .join(u'|');
     },
     "About Velto Studio|Loading version…|Modify RAW EXIF camera model so ACR/Lightroom applies "
     "target camera profiles. Supports batch; outputs as _modified.dng without changing shooting "
     "parameters.|Dependency: Non-DNG files require Adobe DNG Converter to convert to DNG. When "
     "not installed, only DNG files are supported; installation path can be set on the Settings "
     "page.|Support & Sponsorship|Buy me a milk tea or a drumstick|Notes for every shoot: light, "
     "settings and places, on your phone.|Crops, borders and aspect ratios for sharing photos, in "
     "the browser.|Maps your photo walks from the GPS tags of your pictures.|Social Media|QR code "
     "not found|Xiaohongshu|Jike|Blog",
     "关于 Velto Studio|加载版本…|通过修改 RAW 的 EXIF 相机型号，让 ACR/Lightroom "
     "应用目标相机配置文件。支持批量；输出为 _modified.dng，不改变拍摄参数。|依赖：非 DNG "
     "文件需使用 Adobe DNG Converter 转换为 DNG。未安装时仅支持 DNG "
     "文件；可在设置页指定安装路径。|赞赏与支持|请我喝奶茶或者加个鸡腿|"
     "随手记录每次拍摄的光线、参数与地点。|在浏览器里为要分享的照片裁切、加边框、调整画幅。|"
     "根据照片的 GPS 信息画出你的拍摄路线。|社交媒体|二维码未找到|小红书|即刻|博客",
     "關於 Velto Studio|載入版本…|透過修改 RAW 的 EXIF 相機型號，讓 ACR/Lightroom "
     "套用目標相機設定檔。支援批次；輸出為 _modified.dng，不變更拍攝參數。|依賴：非 DNG 檔案需使用 "
     "Adobe DNG Converter 轉為 DNG。未安裝時僅支援 DNG "
     "檔案；可在設定頁指定安裝路徑。|讚賞與支持|請我喝奶茶或者加個雞腿|"
     "隨手記錄每次拍攝的光線、參數與地點。|在瀏覽器裡為要分享的照片裁切、加邊框、調整畫幅。|"
     "根據照片的 GPS 資訊畫出你的拍攝路線。|社群媒體|未找到 QR 碼|小紅書|即刻|部落格"},
    {"plurals",
     [](auto& l) {
         return QStringList{l.runStarting(1), l.runStarting(2), l.itemsSkipped(1),
                            l.itemsSkipped(3)}
             .join(u'|');
     },
     "Processing 1 file…|Processing 2 files…|Skipped 1 item that is not a RAW or DNG photo|"
     "Skipped 3 items that are not RAW or DNG photos",
     "开始处理 1 个文件…|开始处理 2 个文件…|已跳过 1 个非 RAW/DNG 照片的项目|"
     "已跳过 3 个非 RAW/DNG 照片的项目",
     "開始處理 1 個檔案…|開始處理 2 個檔案…|已略過 1 個非 RAW/DNG 照片的項目|"
     "已略過 3 個非 RAW/DNG 照片的項目"},
    {"runResults",
     [](auto& l) {
         return QStringList{l.runFinishedSummary(3, 1, 1),
                            l.runStoppedSummary(0, 0, 2),
                            l.statusStopped(),
                            l.notReadable(),
                            l.plannedOutput("/o/a.dng"),
                            l.showOutputs(),
                            l.retryFailed(),
                            l.showInFolder()}
             .join(u'|');
     },
     "Finished: 3 done, 1 failed, 1 skipped|Stopped: 0 done, 0 failed, 2 skipped|Stopped|"
     "Not readable|Output: /o/a.dng|Show outputs|Retry failed|Show in folder",
     "处理完成：成功 3，失败 1，跳过 1|已停止：成功 0，失败 0，跳过 2|已停止|无法读取|"
     "输出：/o/a.dng|显示输出文件|重试失败的文件|在文件夹中显示",
     "處理完成：成功 3，失敗 1，略過 1|已停止：成功 0，失敗 0，略過 2|已停止|無法讀取|"
     "輸出：/o/a.dng|顯示輸出檔案|重試失敗的檔案|在資料夾中顯示"},
    {"feedbackAndGuide",
     [](auto& l) {
         return QStringList{l.feedbackTitle(), l.emailHeading(),          l.sendEmail(),
                            l.emailCopied(),   l.downloadGuideTitle(),    l.officialLink(),
                            l.close(),         l.adobeDngConverterPage(), l.clearDirectory()}
             .join(u'|');
     },
     "Feedback|Email|Send email|Email address copied|Download Adobe DNG Converter|Official "
     "page|Close|https://helpx.adobe.com/camera-raw/using/adobe-dng-converter.html|Clear",
     "交流反馈|邮箱|发送邮件|邮箱已复制|下载 Adobe DNG Converter|官网链接|关闭|"
     "https://helpx.adobe.com/cn/camera-raw/using/adobe-dng-converter.html|清除",
     "交流回饋|電子郵件|傳送郵件|電子郵件已複製|下載 Adobe DNG Converter|官方網頁|關閉|"
     "https://helpx.adobe.com/tw/camera-raw/using/adobe-dng-converter.html|清除"},
    {"languageEntries",
     [](auto& l) {
         return QStringList{l.languageSectionTitle(), l.languageSystemDefault(),
                            l.languageChinese(), l.languageTraditionalChinese(),
                            l.languageEnglish()}
             .join(u'|');
     },
     // Each language in its own script, in every language: a person who switched by
     // mistake finds the way back.
     "Language|System Default|简体中文|繁體中文|English", "语言|跟随系统|简体中文|繁體中文|English",
     "語言|跟隨系統|简体中文|繁體中文|English"},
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

/*
 * Simplified and Traditional Chinese strings for the application's text, with both classes in one
 * file. As in the English set, parameterised methods concatenate a fixed prefix with the raw
 * argument. Here the prefixes end in a full-width colon with no space after it.
 */
#include "l10n/app_localizations_zh.h"

namespace velto {

QString AppLocalizationsZh::appTitle() const
{
    return QStringLiteral("EXIF编辑器");
}

QString AppLocalizationsZh::versionLabel(const QString& version) const
{
    // A version "1.2" gives "版本：1.2"; the full-width colon needs no extra space.
    return QStringLiteral("版本：") + version;
}

QString AppLocalizationsZh::pathLabel(const QString& path) const
{
    return QStringLiteral("路径：") + path;
}

QString AppLocalizationsZh::currentDirectoryLabel(const QString& directory) const
{
    return QStringLiteral("当前目录：") + directory;
}

QString AppLocalizationsZh::dngDetectFailed(const QString& error) const
{
    return QStringLiteral("检测失败：") + error;
}

QString AppLocalizationsZh::dngSetPathFailed(const QString& error) const
{
    return QStringLiteral("设置路径失败：") + error;
}

QString AppLocalizationsZh::selectDirectoryFailed(const QString& error) const
{
    return QStringLiteral("选择目录失败：") + error;
}

QString AppLocalizationsZh::openLinkFailed(const QString& error) const
{
    return QStringLiteral("打开链接失败：") + error;
}

QString AppLocalizationsZh::selectedFilesCountLabel(int count) const
{
    // Full-width parentheses wrap the count, so 3 gives "已选择的文件（3）".
    return QStringLiteral("已选择的文件（") + QString::number(count) + QStringLiteral("）");
}

QString AppLocalizationsZh::cameraDialogTitleForFile(const QString& fileName) const
{
    // The newline places the "文件：" part and the file name on a line below the title.
    return QStringLiteral("为文件选择相机型号\n文件：") + fileName;
}

QString AppLocalizationsZh::favoriteAddedBanner(const QString& brand, const QString& model) const
{
    // The separator between brand and model is an ASCII space, the same as in the English strings.
    return QStringLiteral("已收藏 ") + brand + u' ' + model;
}

QString AppLocalizationsZh::favoriteRemovedBanner(const QString& brand, const QString& model) const
{
    return QStringLiteral("已取消收藏 ") + brand + u' ' + model;
}

QString AppLocalizationsZh::languageSectionTitle() const
{
    return QStringLiteral("语言");
}

QString AppLocalizationsZh::languageSystemDefault() const
{
    return QStringLiteral("跟随系统");
}

QString AppLocalizationsZh::languageChinese() const
{
    // In this class the Simplified label is just "中文"; the Traditional class names the same choice
    // "簡體中文".
    return QStringLiteral("中文");
}

QString AppLocalizationsZh::languageTraditionalChinese() const
{
    return QStringLiteral("繁体中文");
}

QString AppLocalizationsZh::languageEnglish() const
{
    // The label for English differs between the two classes: "英语" here and "英文" in the Traditional
    // set.
    return QStringLiteral("英语");
}

QString AppLocalizationsZh::noFileSelected() const
{
    return QStringLiteral("未选择任何文件");
}

QString AppLocalizationsZh::dngConverterNotDetected() const
{
    // The converter's name stays in Latin letters inside the Chinese sentence.
    return QStringLiteral("未检测到 DNG Converter");
}

QString AppLocalizationsZh::operationFailedRetry() const
{
    return QStringLiteral("操作失败，请重试");
}

QString AppLocalizationsZh::cameraDialogTitleAllFiles() const
{
    return QStringLiteral("选择相机品牌和型号");
}

QString AppLocalizationsZh::cannotOpenLink() const
{
    return QStringLiteral("无法打开链接");
}

QString AppLocalizationsZh::dngConverterDetected() const
{
    return QStringLiteral("已检测到 Adobe DNG Converter");
}

// The Traditional Chinese class starts here. Its methods mirror the Simplified ones above, using
// Traditional characters and sometimes different wording, such as "目前目錄" for the current
// directory.
QString AppLocalizationsZhHant::appTitle() const
{
    return QStringLiteral("EXIF編輯器");
}

QString AppLocalizationsZhHant::versionLabel(const QString& version) const
{
    // Same text as the Simplified version, since these characters do not differ.
    return QStringLiteral("版本：") + version;
}

QString AppLocalizationsZhHant::pathLabel(const QString& path) const
{
    return QStringLiteral("路徑：") + path;
}

QString AppLocalizationsZhHant::currentDirectoryLabel(const QString& directory) const
{
    return QStringLiteral("目前目錄：") + directory;
}

QString AppLocalizationsZhHant::dngDetectFailed(const QString& error) const
{
    return QStringLiteral("偵測失敗：") + error;
}

QString AppLocalizationsZhHant::dngSetPathFailed(const QString& error) const
{
    return QStringLiteral("設定路徑失敗：") + error;
}

QString AppLocalizationsZhHant::selectDirectoryFailed(const QString& error) const
{
    return QStringLiteral("選擇目錄失敗：") + error;
}

QString AppLocalizationsZhHant::openLinkFailed(const QString& error) const
{
    return QStringLiteral("開啟連結失敗：") + error;
}

QString AppLocalizationsZhHant::selectedFilesCountLabel(int count) const
{
    // Full-width parentheses again, so 12 gives "已選擇的檔案（12）".
    return QStringLiteral("已選擇的檔案（") + QString::number(count) + QStringLiteral("）");
}

QString AppLocalizationsZhHant::cameraDialogTitleForFile(const QString& fileName) const
{
    return QStringLiteral("為檔案選擇相機型號\n檔案：") + fileName;
}

QString AppLocalizationsZhHant::favoriteAddedBanner(const QString& brand,
                                                    const QString& model) const
{
    // Same banner text as the Simplified class, with brand and model again joined by an ASCII
    // space.
    return QStringLiteral("已收藏 ") + brand + u' ' + model;
}

QString AppLocalizationsZhHant::favoriteRemovedBanner(const QString& brand,
                                                      const QString& model) const
{
    return QStringLiteral("已取消收藏 ") + brand + u' ' + model;
}

QString AppLocalizationsZhHant::languageSectionTitle() const
{
    return QStringLiteral("語言");
}

QString AppLocalizationsZhHant::languageSystemDefault() const
{
    return QStringLiteral("跟隨系統");
}

QString AppLocalizationsZhHant::languageChinese() const
{
    return QStringLiteral("簡體中文");
}

QString AppLocalizationsZhHant::languageTraditionalChinese() const
{
    return QStringLiteral("繁體中文");
}

QString AppLocalizationsZhHant::languageEnglish() const
{
    return QStringLiteral("英文");
}

QString AppLocalizationsZhHant::noFileSelected() const
{
    return QStringLiteral("未選擇任何檔案");
}

QString AppLocalizationsZhHant::dngConverterNotDetected() const
{
    return QStringLiteral("未偵測到 DNG Converter");
}

QString AppLocalizationsZhHant::operationFailedRetry() const
{
    return QStringLiteral("操作失敗，請重試");
}

QString AppLocalizationsZhHant::cameraDialogTitleAllFiles() const
{
    // Joined with "與" where the Simplified string uses "和".
    return QStringLiteral("選擇相機品牌與型號");
}

QString AppLocalizationsZhHant::cannotOpenLink() const
{
    return QStringLiteral("無法開啟連結");
}

QString AppLocalizationsZhHant::dngConverterDetected() const
{
    return QStringLiteral("已偵測到 Adobe DNG Converter");
}

} // namespace velto

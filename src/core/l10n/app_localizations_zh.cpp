#include "l10n/app_localizations_zh.h"

namespace velto {

QString AppLocalizationsZh::appTitle() const
{
    return QStringLiteral("EXIF编辑器");
}

QString AppLocalizationsZh::versionLabel(const QString& version) const
{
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
    return QStringLiteral("已选择的文件（") + QString::number(count) + QStringLiteral("）");
}

QString AppLocalizationsZh::cameraDialogTitleForFile(const QString& fileName) const
{
    return QStringLiteral("为文件选择相机型号\n文件：") + fileName;
}

QString AppLocalizationsZh::favoriteAddedBanner(const QString& brand, const QString& model) const
{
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
    return QStringLiteral("中文");
}

QString AppLocalizationsZh::languageTraditionalChinese() const
{
    return QStringLiteral("繁体中文");
}

QString AppLocalizationsZh::languageEnglish() const
{
    return QStringLiteral("英语");
}

QString AppLocalizationsZh::noFileSelected() const
{
    return QStringLiteral("未选择任何文件");
}

QString AppLocalizationsZh::dngConverterNotDetected() const
{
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

QString AppLocalizationsZh::navCameraProfileMatching() const
{
    return QStringLiteral("相机色彩匹配");
}

QString AppLocalizationsZh::navSettings() const
{
    return QStringLiteral("设置");
}

QString AppLocalizationsZh::navSupport() const
{
    return QStringLiteral("赞赏与支持");
}

QString AppLocalizationsZh::navFeedback() const
{
    return QStringLiteral("交流反馈");
}

QString AppLocalizationsZh::navAbout() const
{
    return QStringLiteral("关于");
}

QString AppLocalizationsZh::fileSelectionTitle() const
{
    return QStringLiteral("相机色彩配置匹配");
}

QString AppLocalizationsZh::fileSelectionSubtitle() const
{
    return QStringLiteral("通过修改 EXIF 相机信息获得目标相机的色彩风格");
}

QString AppLocalizationsZh::selectPhotosButton() const
{
    return QStringLiteral("选择照片（RAW/DNG）");
}

QString AppLocalizationsZh::supportedFormatsHeading() const
{
    return QStringLiteral("支持的格式");
}

QString AppLocalizationsZh::supportedFormatsText() const
{
    return QStringLiteral(
        "支持常见相机 RAW 格式（如 CR2/CR3、NEF、RAF、ARW、ORF、RW2 等）。非 DNG 文件需借助 Adobe "
        "DNG Converter 转换为 DNG 后再处理。输出为 _modified.dng。");
}

QString AppLocalizationsZh::featureDescriptionHeading() const
{
    return QStringLiteral("功能说明");
}

QString AppLocalizationsZh::featureDescriptionText() const
{
    return QStringLiteral("通过修改 RAW 的 EXIF 相机型号，以便 ACR/Lightroom "
                          "应用目标相机配置文件；支持批量处理，不改变拍摄参数。");
}

QString AppLocalizationsZh::myOtherApps() const
{
    return QStringLiteral("我的其它应用");
}

QString AppLocalizationsZh::qrScanCaption() const
{
    return QStringLiteral("扫描二维码下载应用");
}

QString AppLocalizationsZh::imageLoadFailed() const
{
    return QStringLiteral("图片加载失败");
}

QString AppLocalizationsZh::bannerClose() const
{
    return QStringLiteral("关闭");
}

QString AppLocalizationsZh::promoLumenNotesName() const
{
    return QStringLiteral("流明笔记");
}

QString AppLocalizationsZh::promoFrameKitName() const
{
    return QStringLiteral("取景工具箱");
}

QString AppLocalizationsZh::promoTrailLogName() const
{
    return QStringLiteral("行迹记录");
}

QString AppLocalizationsZh::dngInstallExplanation() const
{
    return QStringLiteral(
        "请安装或选择 Adobe DNG Converter 的路径，以便处理非 DNG 文件。您可以点击“下载 DNG "
        "Converter”获取安装方式，或在设置中指定安装路径。");
}

QString AppLocalizationsZh::loadingProgress(int loaded, int total) const
{
    return QStringLiteral("读取中… %1/%2").arg(loaded).arg(total);
}

QString AppLocalizationsZh::clearSelected() const
{
    return QStringLiteral("清空已选");
}

QString AppLocalizationsZh::addMoreFiles() const
{
    return QStringLiteral("添加更多文件");
}

QString AppLocalizationsZh::columnIndex() const
{
    return QStringLiteral("序号");
}

QString AppLocalizationsZh::columnFileName() const
{
    return QStringLiteral("文件名");
}

QString AppLocalizationsZh::columnSize() const
{
    return QStringLiteral("大小");
}

QString AppLocalizationsZh::columnDevice() const
{
    return QStringLiteral("设备");
}

QString AppLocalizationsZh::columnCapturedAt() const
{
    return QStringLiteral("拍摄时间");
}

QString AppLocalizationsZh::columnCameraModel() const
{
    return QStringLiteral("相机型号");
}

QString AppLocalizationsZh::columnActions() const
{
    return QStringLiteral("操作");
}

QString AppLocalizationsZh::loading() const
{
    return QStringLiteral("读取中…");
}

QString AppLocalizationsZh::selectModel() const
{
    return QStringLiteral("选择型号");
}

QString AppLocalizationsZh::fileNameCopied() const
{
    return QStringLiteral("文件名已复制到剪贴板");
}

QString AppLocalizationsZh::deviceInfoCopied() const
{
    return QStringLiteral("设备信息已复制到剪贴板");
}

QString AppLocalizationsZh::captureTimeCopied() const
{
    return QStringLiteral("拍摄时间已复制到剪贴板");
}

QString AppLocalizationsZh::applyToAllFiles() const
{
    return QStringLiteral("应用到所有文件");
}

QString AppLocalizationsZh::outputLocation() const
{
    return QStringLiteral("输出位置");
}

QString AppLocalizationsZh::readingOutputSettings() const
{
    return QStringLiteral("读取输出目录设置中…");
}

QString AppLocalizationsZh::outputDirectoryCopied() const
{
    return QStringLiteral("输出目录已复制到剪贴板");
}

QString AppLocalizationsZh::processingSpeed() const
{
    return QStringLiteral("处理速度");
}

QString AppLocalizationsZh::concurrencyHint() const
{
    return QStringLiteral("请按性能选择并发数，数值越大占用更多 CPU/内存。");
}

QString AppLocalizationsZh::processingButton() const
{
    return QStringLiteral("处理中…");
}

QString AppLocalizationsZh::readingFilesButton() const
{
    return QStringLiteral("读取文件中…");
}

QString AppLocalizationsZh::startConversion() const
{
    return QStringLiteral("开始转换");
}

QString AppLocalizationsZh::stopProcessing() const
{
    return QStringLiteral("停止");
}

QString AppLocalizationsZh::statusConverting() const
{
    return QStringLiteral("转换中");
}

QString AppLocalizationsZh::statusWriting() const
{
    return QStringLiteral("写入中");
}

QString AppLocalizationsZh::statusDone() const
{
    return QStringLiteral("完成");
}

QString AppLocalizationsZh::statusFailed() const
{
    return QStringLiteral("失败");
}

QString AppLocalizationsZh::statusSkipped() const
{
    return QStringLiteral("已跳过");
}

QString AppLocalizationsZh::statusQueued() const
{
    return QStringLiteral("排队中");
}

QString AppLocalizationsZh::copyText() const
{
    return QStringLiteral("复制");
}

QString AppLocalizationsZh::removeFile() const
{
    return QStringLiteral("移除");
}

QString AppLocalizationsZh::searchBrandOrModel() const
{
    return QStringLiteral("搜索品牌或型号");
}

QString AppLocalizationsZh::favorites() const
{
    return QStringLiteral("收藏");
}

QString AppLocalizationsZh::selectedCamera(const QString& brand, const QString& model) const
{
    return QStringLiteral("已选择：") + brand + u' ' + model;
}

QString AppLocalizationsZh::noFavoriteCameras() const
{
    return QStringLiteral("暂无收藏的相机型号");
}

QString AppLocalizationsZh::selectBrandFirst() const
{
    return QStringLiteral("请先选择品牌");
}

QString AppLocalizationsZh::cancel() const
{
    return QStringLiteral("取消");
}

QString AppLocalizationsZh::confirmSelection() const
{
    return QStringLiteral("确认选择");
}

QString AppLocalizationsZh::clearSearch() const
{
    return QStringLiteral("清除搜索");
}

QString AppLocalizationsZh::inFavorites() const
{
    return QStringLiteral("已收藏");
}

QString AppLocalizationsZh::notInFavorites() const
{
    return QStringLiteral("未收藏");
}

QString AppLocalizationsZh::brandsList() const
{
    return QStringLiteral("品牌");
}

QString AppLocalizationsZh::modelsList() const
{
    return QStringLiteral("型号");
}

QString AppLocalizationsZh::downloadDngConverter() const
{
    return QStringLiteral("下载DNG Converter");
}

QString AppLocalizationsZh::redetect() const
{
    return QStringLiteral("重新检测");
}

QString AppLocalizationsZh::detecting() const
{
    return QStringLiteral("检测中…");
}

QString AppLocalizationsZh::selectPath() const
{
    return QStringLiteral("选择路径");
}

QString AppLocalizationsZh::notNow() const
{
    return QStringLiteral("稍后再说");
}

QString AppLocalizationsZh::stillNotDetected() const
{
    return QStringLiteral("仍未检测到，请确认是否已安装或尝试选择路径");
}

QString AppLocalizationsZh::selectedPathInvalid() const
{
    return QStringLiteral("所选路径无效或仍未检测到，请确认选择 .app 或其可执行文件后重试");
}

QString AppLocalizationsZh::information() const
{
    return QStringLiteral("说明");
}

QString AppLocalizationsZh::converterNote() const
{
    return QStringLiteral(
        "说明：本应用不捆绑第三方可执行文件。若未检测到 Adobe DNG Converter，请点击“下载DNG "
        "Converter”获取官方或镜像下载地址，或手动选择其安装路径。");
}

QString AppLocalizationsZh::goToSettings() const
{
    return QStringLiteral("前往设置");
}

QString AppLocalizationsZh::gotIt() const
{
    return QStringLiteral("知道了");
}

QString AppLocalizationsZh::noLinkConfigured() const
{
    return QStringLiteral("未配置链接");
}

QString AppLocalizationsZh::openLink() const
{
    return QStringLiteral("打开");
}

QString AppLocalizationsZh::linkCopied() const
{
    return QStringLiteral("链接已复制到剪贴板");
}

QString AppLocalizationsZh::statusAvailable() const
{
    return QStringLiteral("可用");
}

QString AppLocalizationsZh::statusNotDetected() const
{
    return QStringLiteral("未检测到");
}

QString AppLocalizationsZh::statusUnknown() const
{
    return QStringLiteral("未知");
}

QString AppLocalizationsZh::sameAsSourceDirectory() const
{
    return QStringLiteral("与源文件同目录");
}

QString AppLocalizationsZh::customDirectory() const
{
    return QStringLiteral("自定义目录");
}

QString AppLocalizationsZh::currentModeSource() const
{
    return QStringLiteral("当前模式：与源文件同目录");
}

QString AppLocalizationsZh::selectDirectory() const
{
    return QStringLiteral("选择目录");
}

QString AppLocalizationsZh::detectionStatusUnknown() const
{
    return QStringLiteral("检测状态未知，请稍后重试");
}

QString AppLocalizationsZh::pathSetDetected() const
{
    return QStringLiteral("路径设置成功，已检测到 Adobe DNG Converter");
}

QString AppLocalizationsZh::outputDirectoryUpdated() const
{
    return QStringLiteral("输出目录已更新");
}

QString AppLocalizationsZh::aboutTitle() const
{
    return QStringLiteral("关于 Velto Studio");
}

QString AppLocalizationsZh::loadingVersion() const
{
    return QStringLiteral("加载版本…");
}

QString AppLocalizationsZh::aboutDescription() const
{
    return QStringLiteral("通过修改 RAW 的 EXIF 相机型号，让 ACR/Lightroom "
                          "应用目标相机配置文件。支持批量；输出为 _modified.dng，不改变拍摄参数。");
}

QString AppLocalizationsZh::dependencyNote() const
{
    return QStringLiteral("依赖：非 DNG 文件需使用 Adobe DNG Converter 转换为 DNG。未安装时仅支持 "
                          "DNG 文件；可在设置页指定安装路径。");
}

QString AppLocalizationsZh::supportAndSponsorship() const
{
    return QStringLiteral("赞赏与支持");
}

QString AppLocalizationsZh::sponsorshipCaption() const
{
    return QStringLiteral("请我喝奶茶或者加个鸡腿");
}

QString AppLocalizationsZh::promoLumenNotesDescription() const
{
    return QStringLiteral("随手记录每次拍摄的光线、参数与地点。");
}

QString AppLocalizationsZh::promoFrameKitDescription() const
{
    return QStringLiteral("在浏览器里为要分享的照片裁切、加边框、调整画幅。");
}

QString AppLocalizationsZh::promoTrailLogDescription() const
{
    return QStringLiteral("根据照片的 GPS 信息画出你的拍摄路线。");
}

QString AppLocalizationsZh::socialMedia() const
{
    return QStringLiteral("社交媒体");
}

QString AppLocalizationsZh::qrCodeNotFound() const
{
    return QStringLiteral("二维码未找到");
}

QString AppLocalizationsZh::platformXiaohongshu() const
{
    return QStringLiteral("小红书");
}

QString AppLocalizationsZh::platformJike() const
{
    return QStringLiteral("即刻");
}

QString AppLocalizationsZh::platformBlog() const
{
    return QStringLiteral("博客");
}

QString AppLocalizationsZhHant::appTitle() const
{
    return QStringLiteral("EXIF編輯器");
}

QString AppLocalizationsZhHant::versionLabel(const QString& version) const
{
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
    return QStringLiteral("已選擇的檔案（") + QString::number(count) + QStringLiteral("）");
}

QString AppLocalizationsZhHant::cameraDialogTitleForFile(const QString& fileName) const
{
    return QStringLiteral("為檔案選擇相機型號\n檔案：") + fileName;
}

QString AppLocalizationsZhHant::favoriteAddedBanner(const QString& brand,
                                                    const QString& model) const
{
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

QString AppLocalizationsZhHant::navCameraProfileMatching() const
{
    return QStringLiteral("相機色彩匹配");
}

QString AppLocalizationsZhHant::navSettings() const
{
    return QStringLiteral("設定");
}

QString AppLocalizationsZhHant::navSupport() const
{
    return QStringLiteral("讚賞與支持");
}

QString AppLocalizationsZhHant::navFeedback() const
{
    return QStringLiteral("交流回饋");
}

QString AppLocalizationsZhHant::navAbout() const
{
    return QStringLiteral("關於");
}

QString AppLocalizationsZhHant::fileSelectionTitle() const
{
    return QStringLiteral("相機色彩配置匹配");
}

QString AppLocalizationsZhHant::fileSelectionSubtitle() const
{
    return QStringLiteral("透過修改 EXIF 相機資訊獲得目標相機的色彩風格");
}

QString AppLocalizationsZhHant::selectPhotosButton() const
{
    return QStringLiteral("選擇檔案");
}

QString AppLocalizationsZhHant::supportedFormatsHeading() const
{
    return QStringLiteral("支援的格式");
}

QString AppLocalizationsZhHant::supportedFormatsText() const
{
    return QStringLiteral("支援常見相機 RAW 格式（如 CR2/CR3、NEF、RAF、ARW、ORF、RW2 等）。非 DNG "
                          "檔需透過 Adobe DNG Converter 轉為 DNG 後再處理。輸出為 _modified.dng。");
}

QString AppLocalizationsZhHant::featureDescriptionHeading() const
{
    return QStringLiteral("功能說明");
}

QString AppLocalizationsZhHant::featureDescriptionText() const
{
    return QStringLiteral("透過修改 RAW 的 EXIF 相機型號，使 ACR/Lightroom "
                          "套用目標相機設定檔；支援批次處理，不變更拍攝參數。");
}

QString AppLocalizationsZhHant::myOtherApps() const
{
    return QStringLiteral("我的其他應用");
}

QString AppLocalizationsZhHant::qrScanCaption() const
{
    return QStringLiteral("掃描 QR 碼下載應用程式");
}

QString AppLocalizationsZhHant::imageLoadFailed() const
{
    return QStringLiteral("圖片載入失敗");
}

QString AppLocalizationsZhHant::bannerClose() const
{
    return QStringLiteral("關閉");
}

QString AppLocalizationsZhHant::promoLumenNotesName() const
{
    return QStringLiteral("流明筆記");
}

QString AppLocalizationsZhHant::promoFrameKitName() const
{
    return QStringLiteral("取景工具箱");
}

QString AppLocalizationsZhHant::promoTrailLogName() const
{
    return QStringLiteral("行跡記錄");
}

QString AppLocalizationsZhHant::dngInstallExplanation() const
{
    return QStringLiteral(
        "請安裝或選擇 Adobe DNG Converter 的路徑，以便處理非 DNG 檔。您可以點擊「下載 DNG "
        "Converter」取得安裝方式，或在設定中指定安裝路徑。");
}

QString AppLocalizationsZhHant::loadingProgress(int loaded, int total) const
{
    return QStringLiteral("讀取中… %1/%2").arg(loaded).arg(total);
}

QString AppLocalizationsZhHant::clearSelected() const
{
    return QStringLiteral("清空已選");
}

QString AppLocalizationsZhHant::addMoreFiles() const
{
    return QStringLiteral("新增更多檔案");
}

QString AppLocalizationsZhHant::columnIndex() const
{
    return QStringLiteral("序號");
}

QString AppLocalizationsZhHant::columnFileName() const
{
    return QStringLiteral("檔名");
}

QString AppLocalizationsZhHant::columnSize() const
{
    return QStringLiteral("大小");
}

QString AppLocalizationsZhHant::columnDevice() const
{
    return QStringLiteral("設備");
}

QString AppLocalizationsZhHant::columnCapturedAt() const
{
    return QStringLiteral("拍攝時間");
}

QString AppLocalizationsZhHant::columnCameraModel() const
{
    return QStringLiteral("相機型號");
}

QString AppLocalizationsZhHant::columnActions() const
{
    return QStringLiteral("操作");
}

QString AppLocalizationsZhHant::loading() const
{
    return QStringLiteral("讀取中…");
}

QString AppLocalizationsZhHant::selectModel() const
{
    return QStringLiteral("選擇型號");
}

QString AppLocalizationsZhHant::fileNameCopied() const
{
    return QStringLiteral("檔名已複製到剪貼簿");
}

QString AppLocalizationsZhHant::deviceInfoCopied() const
{
    return QStringLiteral("設備資訊已複製到剪貼簿");
}

QString AppLocalizationsZhHant::captureTimeCopied() const
{
    return QStringLiteral("拍攝時間已複製到剪貼簿");
}

QString AppLocalizationsZhHant::applyToAllFiles() const
{
    return QStringLiteral("應用到所有檔案");
}

QString AppLocalizationsZhHant::outputLocation() const
{
    return QStringLiteral("輸出位置");
}

QString AppLocalizationsZhHant::readingOutputSettings() const
{
    return QStringLiteral("讀取輸出目錄設定中…");
}

QString AppLocalizationsZhHant::outputDirectoryCopied() const
{
    return QStringLiteral("輸出目錄已複製到剪貼簿");
}

QString AppLocalizationsZhHant::processingSpeed() const
{
    return QStringLiteral("處理速度");
}

QString AppLocalizationsZhHant::concurrencyHint() const
{
    return QStringLiteral("請依效能選擇並發數，數值越大會占用更多 CPU/記憶體。");
}

QString AppLocalizationsZhHant::processingButton() const
{
    return QStringLiteral("處理中…");
}

QString AppLocalizationsZhHant::readingFilesButton() const
{
    return QStringLiteral("讀取檔案中…");
}

QString AppLocalizationsZhHant::startConversion() const
{
    return QStringLiteral("開始轉換");
}

QString AppLocalizationsZhHant::stopProcessing() const
{
    return QStringLiteral("停止");
}

QString AppLocalizationsZhHant::statusConverting() const
{
    return QStringLiteral("轉換中");
}

QString AppLocalizationsZhHant::statusWriting() const
{
    return QStringLiteral("寫入中");
}

QString AppLocalizationsZhHant::statusDone() const
{
    return QStringLiteral("完成");
}

QString AppLocalizationsZhHant::statusFailed() const
{
    return QStringLiteral("失敗");
}

QString AppLocalizationsZhHant::statusSkipped() const
{
    return QStringLiteral("已跳過");
}

QString AppLocalizationsZhHant::statusQueued() const
{
    return QStringLiteral("排隊中");
}

QString AppLocalizationsZhHant::copyText() const
{
    return QStringLiteral("複製");
}

QString AppLocalizationsZhHant::removeFile() const
{
    return QStringLiteral("移除");
}

QString AppLocalizationsZhHant::searchBrandOrModel() const
{
    return QStringLiteral("搜尋品牌或型號");
}

QString AppLocalizationsZhHant::favorites() const
{
    return QStringLiteral("收藏");
}

QString AppLocalizationsZhHant::selectedCamera(const QString& brand, const QString& model) const
{
    return QStringLiteral("已選擇：") + brand + u' ' + model;
}

QString AppLocalizationsZhHant::noFavoriteCameras() const
{
    return QStringLiteral("暫無收藏的相機型號");
}

QString AppLocalizationsZhHant::selectBrandFirst() const
{
    return QStringLiteral("請先選擇品牌");
}

QString AppLocalizationsZhHant::cancel() const
{
    return QStringLiteral("取消");
}

QString AppLocalizationsZhHant::confirmSelection() const
{
    return QStringLiteral("確認選擇");
}

QString AppLocalizationsZhHant::clearSearch() const
{
    return QStringLiteral("清除搜尋");
}

QString AppLocalizationsZhHant::inFavorites() const
{
    return QStringLiteral("已收藏");
}

QString AppLocalizationsZhHant::notInFavorites() const
{
    return QStringLiteral("未收藏");
}

QString AppLocalizationsZhHant::brandsList() const
{
    return QStringLiteral("品牌");
}

QString AppLocalizationsZhHant::modelsList() const
{
    return QStringLiteral("型號");
}

QString AppLocalizationsZhHant::downloadDngConverter() const
{
    return QStringLiteral("下載 DNG Converter");
}

QString AppLocalizationsZhHant::redetect() const
{
    return QStringLiteral("重新偵測");
}

QString AppLocalizationsZhHant::detecting() const
{
    return QStringLiteral("偵測中…");
}

QString AppLocalizationsZhHant::selectPath() const
{
    return QStringLiteral("選擇路徑");
}

QString AppLocalizationsZhHant::notNow() const
{
    return QStringLiteral("稍後再說");
}

QString AppLocalizationsZhHant::stillNotDetected() const
{
    return QStringLiteral("仍未偵測到，請確認是否已安裝或嘗試選擇路徑");
}

QString AppLocalizationsZhHant::selectedPathInvalid() const
{
    return QStringLiteral("所選路徑無效或仍未偵測到，請確認選擇 .app 或其可執行檔後重試");
}

QString AppLocalizationsZhHant::information() const
{
    return QStringLiteral("資訊");
}

QString AppLocalizationsZhHant::converterNote() const
{
    return QStringLiteral(
        "說明：本應用不綁定第三方可執行檔。若未偵測到 Adobe DNG Converter，請點擊「下載 DNG "
        "Converter」取得官方或鏡像下載地址，或手動選擇其安裝路徑。");
}

QString AppLocalizationsZhHant::goToSettings() const
{
    return QStringLiteral("前往設定");
}

QString AppLocalizationsZhHant::gotIt() const
{
    return QStringLiteral("知道了");
}

QString AppLocalizationsZhHant::noLinkConfigured() const
{
    return QStringLiteral("未設定連結");
}

QString AppLocalizationsZhHant::openLink() const
{
    return QStringLiteral("開啟");
}

QString AppLocalizationsZhHant::linkCopied() const
{
    return QStringLiteral("連結已複製到剪貼簿");
}

QString AppLocalizationsZhHant::statusAvailable() const
{
    return QStringLiteral("可用");
}

QString AppLocalizationsZhHant::statusNotDetected() const
{
    return QStringLiteral("未偵測到");
}

QString AppLocalizationsZhHant::statusUnknown() const
{
    return QStringLiteral("未知");
}

QString AppLocalizationsZhHant::sameAsSourceDirectory() const
{
    return QStringLiteral("與來源檔案同目錄");
}

QString AppLocalizationsZhHant::customDirectory() const
{
    return QStringLiteral("自訂目錄");
}

QString AppLocalizationsZhHant::currentModeSource() const
{
    return QStringLiteral("目前模式：與來源檔案同目錄");
}

QString AppLocalizationsZhHant::selectDirectory() const
{
    return QStringLiteral("選擇目錄");
}

QString AppLocalizationsZhHant::detectionStatusUnknown() const
{
    return QStringLiteral("偵測狀態未知，請稍後重試");
}

QString AppLocalizationsZhHant::pathSetDetected() const
{
    return QStringLiteral("路徑設定成功，已偵測到 Adobe DNG Converter");
}

QString AppLocalizationsZhHant::outputDirectoryUpdated() const
{
    return QStringLiteral("輸出目錄已更新");
}

QString AppLocalizationsZhHant::aboutTitle() const
{
    return QStringLiteral("關於 Velto Studio");
}

QString AppLocalizationsZhHant::loadingVersion() const
{
    return QStringLiteral("載入版本…");
}

QString AppLocalizationsZhHant::aboutDescription() const
{
    return QStringLiteral("透過修改 RAW 的 EXIF 相機型號，讓 ACR/Lightroom "
                          "套用目標相機設定檔。支援批次；輸出為 _modified.dng，不變更拍攝參數。");
}

QString AppLocalizationsZhHant::dependencyNote() const
{
    return QStringLiteral("依賴：非 DNG 檔案需使用 Adobe DNG Converter 轉為 DNG。未安裝時僅支援 "
                          "DNG 檔案；可在設定頁指定安裝路徑。");
}

QString AppLocalizationsZhHant::supportAndSponsorship() const
{
    return QStringLiteral("讚賞與支持");
}

QString AppLocalizationsZhHant::sponsorshipCaption() const
{
    return QStringLiteral("請我喝奶茶或者加個雞腿");
}

QString AppLocalizationsZhHant::promoLumenNotesDescription() const
{
    return QStringLiteral("隨手記錄每次拍攝的光線、參數與地點。");
}

QString AppLocalizationsZhHant::promoFrameKitDescription() const
{
    return QStringLiteral("在瀏覽器裡為要分享的照片裁切、加邊框、調整畫幅。");
}

QString AppLocalizationsZhHant::promoTrailLogDescription() const
{
    return QStringLiteral("根據照片的 GPS 資訊畫出你的拍攝路線。");
}

QString AppLocalizationsZhHant::socialMedia() const
{
    return QStringLiteral("社群媒體");
}

QString AppLocalizationsZhHant::qrCodeNotFound() const
{
    return QStringLiteral("未找到 QR 碼");
}

QString AppLocalizationsZhHant::platformXiaohongshu() const
{
    return QStringLiteral("小紅書");
}

QString AppLocalizationsZhHant::platformJike() const
{
    return QStringLiteral("即刻");
}

QString AppLocalizationsZhHant::platformBlog() const
{
    return QStringLiteral("部落格");
}

QString AppLocalizationsZh::itemsSkipped(int count) const
{
    return QStringLiteral("已跳过 %1 个非 RAW/DNG 照片的项目").arg(count);
}

QString AppLocalizationsZhHant::itemsSkipped(int count) const
{
    return QStringLiteral("已略過 %1 個非 RAW/DNG 照片的項目").arg(count);
}

QString AppLocalizationsZh::statusStopped() const
{
    return QStringLiteral("已停止");
}

QString AppLocalizationsZh::notReadable() const
{
    return QStringLiteral("无法读取");
}

QString AppLocalizationsZh::plannedOutput(const QString& path) const
{
    return QStringLiteral("输出：%1").arg(path);
}

QString AppLocalizationsZh::runFinishedSummary(int done, int failed, int skipped) const
{
    return QStringLiteral("处理完成：成功 %1，失败 %2，跳过 %3").arg(done).arg(failed).arg(skipped);
}

QString AppLocalizationsZh::runStoppedSummary(int done, int failed, int skipped) const
{
    return QStringLiteral("已停止：成功 %1，失败 %2，跳过 %3").arg(done).arg(failed).arg(skipped);
}

QString AppLocalizationsZh::showOutputs() const
{
    return QStringLiteral("显示输出文件");
}

QString AppLocalizationsZh::retryFailed() const
{
    return QStringLiteral("重试失败的文件");
}

QString AppLocalizationsZh::dismissSummary() const
{
    return QStringLiteral("关闭");
}

QString AppLocalizationsZh::showInFolder() const
{
    return QStringLiteral("在文件夹中显示");
}

QString AppLocalizationsZh::existingOutputsTitle() const
{
    return QStringLiteral("输出文件已存在");
}

QString AppLocalizationsZh::existingOutputsText(int count) const
{
    return QStringLiteral("本次要写入的输出文件中有 %1 个已存在，其中可能有您的编辑。要如何处理？")
        .arg(count);
}

QString AppLocalizationsZh::skipThem() const
{
    return QStringLiteral("跳过这些文件");
}

QString AppLocalizationsZh::replaceThem() const
{
    return QStringLiteral("替换");
}

QString AppLocalizationsZh::keepBoth() const
{
    return QStringLiteral("两者都保留");
}

QString AppLocalizationsZh::converterMissingTitle() const
{
    return QStringLiteral("未找到 Adobe DNG Converter");
}

QString AppLocalizationsZh::converterMissingText(int rawCount, int dngCount) const
{
    return QStringLiteral("%1 个 RAW 文件需要 Adobe DNG Converter 才能转换为 DNG。%2 个 DNG "
                          "文件无需转换即可处理。")
        .arg(rawCount)
        .arg(dngCount);
}

QString AppLocalizationsZh::processDngOnly() const
{
    return QStringLiteral("仅处理 DNG 文件");
}

QString AppLocalizationsZh::getConverter() const
{
    return QStringLiteral("获取转换器…");
}

QString AppLocalizationsZhHant::statusStopped() const
{
    return QStringLiteral("已停止");
}

QString AppLocalizationsZhHant::notReadable() const
{
    return QStringLiteral("無法讀取");
}

QString AppLocalizationsZhHant::plannedOutput(const QString& path) const
{
    return QStringLiteral("輸出：%1").arg(path);
}

QString AppLocalizationsZhHant::runFinishedSummary(int done, int failed, int skipped) const
{
    return QStringLiteral("處理完成：成功 %1，失敗 %2，略過 %3").arg(done).arg(failed).arg(skipped);
}

QString AppLocalizationsZhHant::runStoppedSummary(int done, int failed, int skipped) const
{
    return QStringLiteral("已停止：成功 %1，失敗 %2，略過 %3").arg(done).arg(failed).arg(skipped);
}

QString AppLocalizationsZhHant::showOutputs() const
{
    return QStringLiteral("顯示輸出檔案");
}

QString AppLocalizationsZhHant::retryFailed() const
{
    return QStringLiteral("重試失敗的檔案");
}

QString AppLocalizationsZhHant::dismissSummary() const
{
    return QStringLiteral("關閉");
}

QString AppLocalizationsZhHant::showInFolder() const
{
    return QStringLiteral("在資料夾中顯示");
}

QString AppLocalizationsZhHant::existingOutputsTitle() const
{
    return QStringLiteral("輸出檔案已存在");
}

QString AppLocalizationsZhHant::existingOutputsText(int count) const
{
    return QStringLiteral("本次要寫入的輸出檔案中有 %1 個已存在，其中可能有您的編輯。要如何處理？")
        .arg(count);
}

QString AppLocalizationsZhHant::skipThem() const
{
    return QStringLiteral("略過這些檔案");
}

QString AppLocalizationsZhHant::replaceThem() const
{
    return QStringLiteral("取代");
}

QString AppLocalizationsZhHant::keepBoth() const
{
    return QStringLiteral("兩者都保留");
}

QString AppLocalizationsZhHant::converterMissingTitle() const
{
    return QStringLiteral("找不到 Adobe DNG Converter");
}

QString AppLocalizationsZhHant::converterMissingText(int rawCount, int dngCount) const
{
    return QStringLiteral("%1 個 RAW 檔案需要 Adobe DNG Converter 才能轉換為 DNG。%2 個 DNG "
                          "檔案無需轉換即可處理。")
        .arg(rawCount)
        .arg(dngCount);
}

QString AppLocalizationsZhHant::processDngOnly() const
{
    return QStringLiteral("僅處理 DNG 檔案");
}

QString AppLocalizationsZhHant::getConverter() const
{
    return QStringLiteral("取得轉換器…");
}

QString AppLocalizationsZh::statusCopied() const
{
    return QStringLiteral("状态已复制");
}

QString AppLocalizationsZhHant::statusCopied() const
{
    return QStringLiteral("狀態已複製");
}

} // namespace velto

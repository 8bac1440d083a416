<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>EXIF Editor</source>
        <comment>appTitle</comment>
        <translation>EXIF编辑器</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <comment>versionLabel</comment>
        <translation>版本：%1</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <comment>pathLabel</comment>
        <translation>路径：%1</translation>
    </message>
    <message>
        <source>Current directory: %1</source>
        <comment>currentDirectoryLabel</comment>
        <translation>当前目录：%1</translation>
    </message>
    <message>
        <source>Detection failed: %1</source>
        <comment>dngDetectFailed</comment>
        <translation>检测失败：%1</translation>
    </message>
    <message>
        <source>Failed to set path: %1</source>
        <comment>dngSetPathFailed</comment>
        <translation>设置路径失败：%1</translation>
    </message>
    <message>
        <source>Failed to select directory: %1</source>
        <comment>selectDirectoryFailed</comment>
        <translation>选择目录失败：%1</translation>
    </message>
    <message>
        <source>Open link failed: %1</source>
        <comment>openLinkFailed</comment>
        <translation>打开链接失败：%1</translation>
    </message>
    <message>
        <source>Selected files (%1)</source>
        <comment>selectedFilesCountLabel</comment>
        <translation>已选择的文件（%1）</translation>
    </message>
    <message>
        <source>Select camera model for file
File: %1</source>
        <comment>cameraDialogTitleForFile</comment>
        <translation>为文件选择相机型号
文件：%1</translation>
    </message>
    <message>
        <source>Added to favorites %1 %2</source>
        <comment>favoriteAddedBanner</comment>
        <translation>已收藏 %1 %2</translation>
    </message>
    <message>
        <source>Removed from favorites %1 %2</source>
        <comment>favoriteRemovedBanner</comment>
        <translation>已取消收藏 %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n item(s) that are not RAW or DNG photos</source>
        <comment>itemsSkipped</comment>
        <translation>
            <numerusform>已跳过 %n 个非 RAW/DNG 照片的项目</numerusform>
        </translation>
    </message>
    <message>
        <source>Language</source>
        <comment>languageSectionTitle</comment>
        <translation>语言</translation>
    </message>
    <message>
        <source>System Default</source>
        <comment>languageSystemDefault</comment>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>No file selected</source>
        <comment>noFileSelected</comment>
        <translation>未选择任何文件</translation>
    </message>
    <message>
        <source>DNG Converter Not Detected</source>
        <comment>dngConverterNotDetected</comment>
        <translation>未检测到 DNG Converter</translation>
    </message>
    <message>
        <source>Operation failed, please try again</source>
        <comment>operationFailedRetry</comment>
        <translation>操作失败，请重试</translation>
    </message>
    <message>
        <source>Select camera brand and model</source>
        <comment>cameraDialogTitleAllFiles</comment>
        <translation>选择相机品牌和型号</translation>
    </message>
    <message>
        <source>Cannot open link</source>
        <comment>cannotOpenLink</comment>
        <translation>无法打开链接</translation>
    </message>
    <message>
        <source>Adobe DNG Converter detected</source>
        <comment>dngConverterDetected</comment>
        <translation>已检测到 Adobe DNG Converter</translation>
    </message>
    <message>
        <source>Camera Profile Matching</source>
        <comment>navCameraProfileMatching</comment>
        <translation>相机色彩匹配</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>navSettings</comment>
        <translation>设置</translation>
    </message>
    <message>
        <source>Support &amp; Sponsorship</source>
        <comment>navSupport</comment>
        <translation>赞赏与支持</translation>
    </message>
    <message>
        <source>Feedback</source>
        <comment>navFeedback</comment>
        <translation>交流反馈</translation>
    </message>
    <message>
        <source>About</source>
        <comment>navAbout</comment>
        <translation>关于</translation>
    </message>
    <message>
        <source>Camera Profile Matching</source>
        <comment>fileSelectionTitle</comment>
        <translation>相机色彩配置匹配</translation>
    </message>
    <message>
        <source>Modify EXIF camera info to get target camera color profiles</source>
        <comment>fileSelectionSubtitle</comment>
        <translation>通过修改 EXIF 相机信息获得目标相机的色彩风格</translation>
    </message>
    <message>
        <source>Select Photos (RAW/DNG)</source>
        <comment>selectPhotosButton</comment>
        <translation>选择照片（RAW/DNG）</translation>
    </message>
    <message>
        <source>Supported Formats</source>
        <comment>supportedFormatsHeading</comment>
        <translation>支持的格式</translation>
    </message>
    <message>
        <source>Supports common camera RAW formats (e.g., CR2/CR3, NEF, RAF, ARW, ORF, RW2). Non-DNG files require Adobe DNG Converter to convert to DNG before processing. Output is _modified.dng.</source>
        <comment>supportedFormatsText</comment>
        <translation>支持常见相机 RAW 格式（如 CR2/CR3、NEF、RAF、ARW、ORF、RW2 等）。非 DNG 文件需借助 Adobe DNG Converter 转换为 DNG 后再处理。输出为 _modified.dng。</translation>
    </message>
    <message>
        <source>Feature Description</source>
        <comment>featureDescriptionHeading</comment>
        <translation>功能说明</translation>
    </message>
    <message>
        <source>Modifies the RAW EXIF camera model so ACR/Lightroom applies target camera profiles; supports batch processing without changing shooting parameters.</source>
        <comment>featureDescriptionText</comment>
        <translation>通过修改 RAW 的 EXIF 相机型号，以便 ACR/Lightroom 应用目标相机配置文件；支持批量处理，不改变拍摄参数。</translation>
    </message>
    <message>
        <source>My Other Apps</source>
        <comment>myOtherApps</comment>
        <translation>我的其它应用</translation>
    </message>
    <message>
        <source>Scan the QR code to download the app</source>
        <comment>qrScanCaption</comment>
        <translation>扫描二维码下载应用</translation>
    </message>
    <message>
        <source>Image failed to load</source>
        <comment>imageLoadFailed</comment>
        <translation>图片加载失败</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>bannerClose</comment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Lumen Notes</source>
        <comment>promoLumenNotesName</comment>
        <translation>流明笔记</translation>
    </message>
    <message>
        <source>Frame Kit</source>
        <comment>promoFrameKitName</comment>
        <translation>取景工具箱</translation>
    </message>
    <message>
        <source>Trail Log</source>
        <comment>promoTrailLogName</comment>
        <translation>行迹记录</translation>
    </message>
    <message>
        <source>Please install or select the path to Adobe DNG Converter to process non-DNG files. You can click “Download DNG Converter” for installation options or specify the path in Settings.</source>
        <comment>dngInstallExplanation</comment>
        <translation>请安装或选择 Adobe DNG Converter 的路径，以便处理非 DNG 文件。您可以点击“下载 DNG Converter”获取安装方式，或在设置中指定安装路径。</translation>
    </message>
    <message>
        <source>Loading… %1/%2</source>
        <comment>loadingProgress</comment>
        <translation>读取中… %1/%2</translation>
    </message>
    <message>
        <source>Clear selected</source>
        <comment>clearSelected</comment>
        <translation>清空已选</translation>
    </message>
    <message>
        <source>Add more files</source>
        <comment>addMoreFiles</comment>
        <translation>添加更多文件</translation>
    </message>
    <message>
        <source>Index</source>
        <comment>columnIndex</comment>
        <translation>序号</translation>
    </message>
    <message>
        <source>File Name</source>
        <comment>columnFileName</comment>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>columnSize</comment>
        <translation>大小</translation>
    </message>
    <message>
        <source>Device</source>
        <comment>columnDevice</comment>
        <translation>设备</translation>
    </message>
    <message>
        <source>Captured At</source>
        <comment>columnCapturedAt</comment>
        <translation>拍摄时间</translation>
    </message>
    <message>
        <source>Camera Model</source>
        <comment>columnCameraModel</comment>
        <translation>相机型号</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>columnActions</comment>
        <translation>操作</translation>
    </message>
    <message>
        <source>Loading…</source>
        <comment>loading</comment>
        <translation>读取中…</translation>
    </message>
    <message>
        <source>Select Model</source>
        <comment>selectModel</comment>
        <translation>选择型号</translation>
    </message>
    <message>
        <source>File name copied to clipboard</source>
        <comment>fileNameCopied</comment>
        <translation>文件名已复制到剪贴板</translation>
    </message>
    <message>
        <source>Device info copied to clipboard</source>
        <comment>deviceInfoCopied</comment>
        <translation>设备信息已复制到剪贴板</translation>
    </message>
    <message>
        <source>Capture time copied to clipboard</source>
        <comment>captureTimeCopied</comment>
        <translation>拍摄时间已复制到剪贴板</translation>
    </message>
    <message>
        <source>Apply to all files</source>
        <comment>applyToAllFiles</comment>
        <translation>应用到所有文件</translation>
    </message>
    <message>
        <source>Output Location</source>
        <comment>outputLocation</comment>
        <translation>输出位置</translation>
    </message>
    <message>
        <source>Reading output directory settings…</source>
        <comment>readingOutputSettings</comment>
        <translation>读取输出目录设置中…</translation>
    </message>
    <message>
        <source>Output directory copied to clipboard</source>
        <comment>outputDirectoryCopied</comment>
        <translation>输出目录已复制到剪贴板</translation>
    </message>
    <message>
        <source>Processing speed</source>
        <comment>processingSpeed</comment>
        <translation>处理速度</translation>
    </message>
    <message>
        <source>Select a concurrency level based on performance. Higher values use more CPU/memory.</source>
        <comment>concurrencyHint</comment>
        <translation>请按性能选择并发数，数值越大占用更多 CPU/内存。</translation>
    </message>
    <message>
        <source>Processing…</source>
        <comment>processingButton</comment>
        <translation>处理中…</translation>
    </message>
    <message>
        <source>Reading files…</source>
        <comment>readingFilesButton</comment>
        <translation>读取文件中…</translation>
    </message>
    <message>
        <source>Start conversion</source>
        <comment>startConversion</comment>
        <translation>开始转换</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>stopProcessing</comment>
        <translation>停止</translation>
    </message>
    <message>
        <source>Converting</source>
        <comment>statusConverting</comment>
        <translation>转换中</translation>
    </message>
    <message>
        <source>Writing</source>
        <comment>statusWriting</comment>
        <translation>写入中</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>statusDone</comment>
        <translation>完成</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>statusFailed</comment>
        <translation>失败</translation>
    </message>
    <message>
        <source>Skipped</source>
        <comment>statusSkipped</comment>
        <translation>已跳过</translation>
    </message>
    <message>
        <source>Queued</source>
        <comment>statusQueued</comment>
        <translation>排队中</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>copyText</comment>
        <translation>复制</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>removeFile</comment>
        <translation>移除</translation>
    </message>
    <message>
        <source>Status copied</source>
        <comment>statusCopied</comment>
        <translation>状态已复制</translation>
    </message>
    <message>
        <source>Stopped</source>
        <comment>statusStopped</comment>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Not readable</source>
        <comment>notReadable</comment>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>Output: %1</source>
        <comment>plannedOutput</comment>
        <translation>输出：%1</translation>
    </message>
    <message>
        <source>Finished: %1 done, %2 failed, %3 skipped</source>
        <comment>runFinishedSummary</comment>
        <translation>处理完成：成功 %1，失败 %2，跳过 %3</translation>
    </message>
    <message>
        <source>Stopped: %1 done, %2 failed, %3 skipped</source>
        <comment>runStoppedSummary</comment>
        <translation>已停止：成功 %1，失败 %2，跳过 %3</translation>
    </message>
    <message>
        <source>Show outputs</source>
        <comment>showOutputs</comment>
        <translation>显示输出文件</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <comment>retryFailed</comment>
        <translation>重试失败的文件</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <comment>dismissSummary</comment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <comment>showInFolder</comment>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>Outputs already exist</source>
        <comment>existingOutputsTitle</comment>
        <translation>输出文件已存在</translation>
    </message>
    <message>
        <source>%1 of the outputs this run would write exist already and may hold your edits. What should happen to them?</source>
        <comment>existingOutputsText</comment>
        <translation>本次要写入的输出文件中有 %1 个已存在，其中可能有您的编辑。要如何处理？</translation>
    </message>
    <message>
        <source>Skip them</source>
        <comment>skipThem</comment>
        <translation>跳过这些文件</translation>
    </message>
    <message>
        <source>Replace them</source>
        <comment>replaceThem</comment>
        <translation>替换</translation>
    </message>
    <message>
        <source>Keep both</source>
        <comment>keepBoth</comment>
        <translation>两者都保留</translation>
    </message>
    <message>
        <source>Adobe DNG Converter not found</source>
        <comment>converterMissingTitle</comment>
        <translation>未找到 Adobe DNG Converter</translation>
    </message>
    <message>
        <source>%1 RAW files need Adobe DNG Converter to become DNG files. The %2 DNG files can be processed without it.</source>
        <comment>converterMissingText</comment>
        <translation>%1 个 RAW 文件需要 Adobe DNG Converter 才能转换为 DNG。%2 个 DNG 文件无需转换即可处理。</translation>
    </message>
    <message>
        <source>Process the DNG files</source>
        <comment>processDngOnly</comment>
        <translation>仅处理 DNG 文件</translation>
    </message>
    <message>
        <source>Get the converter…</source>
        <comment>getConverter</comment>
        <translation>获取转换器…</translation>
    </message>
    <message>
        <source>Search brand or model</source>
        <comment>searchBrandOrModel</comment>
        <translation>搜索品牌或型号</translation>
    </message>
    <message>
        <source>Favorites</source>
        <comment>favorites</comment>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Selected: %1 %2</source>
        <comment>selectedCamera</comment>
        <translation>已选择：%1 %2</translation>
    </message>
    <message>
        <source>No favorite cameras</source>
        <comment>noFavoriteCameras</comment>
        <translation>暂无收藏的相机型号</translation>
    </message>
    <message>
        <source>Please select a brand first</source>
        <comment>selectBrandFirst</comment>
        <translation>请先选择品牌</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>cancel</comment>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm Selection</source>
        <comment>confirmSelection</comment>
        <translation>确认选择</translation>
    </message>
    <message>
        <source>Clear search</source>
        <comment>clearSearch</comment>
        <translation>清除搜索</translation>
    </message>
    <message>
        <source>In favorites</source>
        <comment>inFavorites</comment>
        <translation>已收藏</translation>
    </message>
    <message>
        <source>Not in favorites</source>
        <comment>notInFavorites</comment>
        <translation>未收藏</translation>
    </message>
    <message>
        <source>Brands</source>
        <comment>brandsList</comment>
        <translation>品牌</translation>
    </message>
    <message>
        <source>Models</source>
        <comment>modelsList</comment>
        <translation>型号</translation>
    </message>
    <message>
        <source>Download DNG Converter</source>
        <comment>downloadDngConverter</comment>
        <translation>下载DNG Converter</translation>
    </message>
    <message>
        <source>Re-detect</source>
        <comment>redetect</comment>
        <translation>重新检测</translation>
    </message>
    <message>
        <source>Detecting…</source>
        <comment>detecting</comment>
        <translation>检测中…</translation>
    </message>
    <message>
        <source>Select Path</source>
        <comment>selectPath</comment>
        <translation>选择路径</translation>
    </message>
    <message>
        <source>Not now</source>
        <comment>notNow</comment>
        <translation>稍后再说</translation>
    </message>
    <message>
        <source>Still not detected. Please ensure it is installed or try selecting the path.</source>
        <comment>stillNotDetected</comment>
        <translation>仍未检测到，请确认是否已安装或尝试选择路径</translation>
    </message>
    <message>
        <source>Selected path invalid or not detected. Please select the .app or its executable and retry.</source>
        <comment>selectedPathInvalid</comment>
        <translation>所选路径无效或仍未检测到，请确认选择 .app 或其可执行文件后重试</translation>
    </message>
    <message>
        <source>Information</source>
        <comment>information</comment>
        <translation>说明</translation>
    </message>
    <message>
        <source>Note: This app does not bundle third-party executables. If Adobe DNG Converter is not detected, click “Download DNG Converter” for official/mirror links, or manually select its installation path.</source>
        <comment>converterNote</comment>
        <translation>说明：本应用不捆绑第三方可执行文件。若未检测到 Adobe DNG Converter，请点击“下载DNG Converter”获取官方或镜像下载地址，或手动选择其安装路径。</translation>
    </message>
    <message>
        <source>Go to Settings</source>
        <comment>goToSettings</comment>
        <translation>前往设置</translation>
    </message>
    <message>
        <source>Got it</source>
        <comment>gotIt</comment>
        <translation>知道了</translation>
    </message>
    <message>
        <source>No link configured</source>
        <comment>noLinkConfigured</comment>
        <translation>未配置链接</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>openLink</comment>
        <translation>打开</translation>
    </message>
    <message>
        <source>Link copied to clipboard</source>
        <comment>linkCopied</comment>
        <translation>链接已复制到剪贴板</translation>
    </message>
    <message>
        <source>Available</source>
        <comment>statusAvailable</comment>
        <translation>可用</translation>
    </message>
    <message>
        <source>Not detected</source>
        <comment>statusNotDetected</comment>
        <translation>未检测到</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>statusUnknown</comment>
        <translation>未知</translation>
    </message>
    <message>
        <source>Same as source directory</source>
        <comment>sameAsSourceDirectory</comment>
        <translation>与源文件同目录</translation>
    </message>
    <message>
        <source>Custom directory</source>
        <comment>customDirectory</comment>
        <translation>自定义目录</translation>
    </message>
    <message>
        <source>Current mode: same as source directory</source>
        <comment>currentModeSource</comment>
        <translation>当前模式：与源文件同目录</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <comment>selectDirectory</comment>
        <translation>选择目录</translation>
    </message>
    <message>
        <source>Detection status unknown, please retry later.</source>
        <comment>detectionStatusUnknown</comment>
        <translation>检测状态未知，请稍后重试</translation>
    </message>
    <message>
        <source>Path set successfully, Adobe DNG Converter detected</source>
        <comment>pathSetDetected</comment>
        <translation>路径设置成功，已检测到 Adobe DNG Converter</translation>
    </message>
    <message>
        <source>Output directory updated</source>
        <comment>outputDirectoryUpdated</comment>
        <translation>输出目录已更新</translation>
    </message>
    <message>
        <source>About Velto Studio</source>
        <comment>aboutTitle</comment>
        <translation>关于 Velto Studio</translation>
    </message>
    <message>
        <source>Loading version…</source>
        <comment>loadingVersion</comment>
        <translation>加载版本…</translation>
    </message>
    <message>
        <source>Modify RAW EXIF camera model so ACR/Lightroom applies target camera profiles. Supports batch; outputs as _modified.dng without changing shooting parameters.</source>
        <comment>aboutDescription</comment>
        <translation>通过修改 RAW 的 EXIF 相机型号，让 ACR/Lightroom 应用目标相机配置文件。支持批量；输出为 _modified.dng，不改变拍摄参数。</translation>
    </message>
    <message>
        <source>Dependency: Non-DNG files require Adobe DNG Converter to convert to DNG. When not installed, only DNG files are supported; installation path can be set on the Settings page.</source>
        <comment>dependencyNote</comment>
        <translation>依赖：非 DNG 文件需使用 Adobe DNG Converter 转换为 DNG。未安装时仅支持 DNG 文件；可在设置页指定安装路径。</translation>
    </message>
    <message>
        <source>Support &amp; Sponsorship</source>
        <comment>supportAndSponsorship</comment>
        <translation>赞赏与支持</translation>
    </message>
    <message>
        <source>Buy me a milk tea or a drumstick</source>
        <comment>sponsorshipCaption</comment>
        <translation>请我喝奶茶或者加个鸡腿</translation>
    </message>
    <message>
        <source>Notes for every shoot: light, settings and places, on your phone.</source>
        <comment>promoLumenNotesDescription</comment>
        <translation>随手记录每次拍摄的光线、参数与地点。</translation>
    </message>
    <message>
        <source>Crops, borders and aspect ratios for sharing photos, in the browser.</source>
        <comment>promoFrameKitDescription</comment>
        <translation>在浏览器里为要分享的照片裁切、加边框、调整画幅。</translation>
    </message>
    <message>
        <source>Maps your photo walks from the GPS tags of your pictures.</source>
        <comment>promoTrailLogDescription</comment>
        <translation>根据照片的 GPS 信息画出你的拍摄路线。</translation>
    </message>
    <message>
        <source>Social Media</source>
        <comment>socialMedia</comment>
        <translation>社交媒体</translation>
    </message>
    <message>
        <source>QR code not found</source>
        <comment>qrCodeNotFound</comment>
        <translation>二维码未找到</translation>
    </message>
    <message>
        <source>Xiaohongshu</source>
        <comment>platformXiaohongshu</comment>
        <translation>小红书</translation>
    </message>
    <message>
        <source>Jike</source>
        <comment>platformJike</comment>
        <translation>即刻</translation>
    </message>
    <message>
        <source>Blog</source>
        <comment>platformBlog</comment>
        <translation>博客</translation>
    </message>
    <message>
        <source>Choose the camera for all files first</source>
        <comment>setGlobalCameraFirst</comment>
        <translation>请先设置全局相机型号</translation>
    </message>
    <message>
        <source>Applied the camera for all files (%1 %2) to every file</source>
        <comment>appliedGlobalToAll</comment>
        <translation>已将全局设置 (%1 %2) 应用到所有文件</translation>
    </message>
    <message>
        <source>The selected path holds no program to run; please choose Adobe DNG Converter.app</source>
        <comment>selectedPathNotAProgram</comment>
        <translation>所选路径无有效可执行文件，请选择 Adobe DNG Converter.app</translation>
    </message>
    <message>
        <source>Choose a camera brand and model for every file (for all files at once or one by one)</source>
        <comment>chooseCameraForEveryFile</comment>
        <translation>请为所有文件选择相机品牌和型号（可用全局或单文件自定义）</translation>
    </message>
    <message numerus="yes">
        <source>Processing %n file(s)…</source>
        <comment>runStarting</comment>
        <translation>
            <numerusform>开始处理 %n 个文件…</numerusform>
        </translation>
    </message>
    <message>
        <source>Processing failed: %1</source>
        <comment>runFailed</comment>
        <translation>处理失败：%1</translation>
    </message>
    <message>
        <source>Cannot pick files: %1</source>
        <comment>pickFilesFailed</comment>
        <translation>选择文件失败：%1</translation>
    </message>
    <message>
        <source>Download Adobe DNG Converter</source>
        <comment>downloadGuideTitle</comment>
        <translation>下载 Adobe DNG Converter</translation>
    </message>
    <message>
        <source>Official page</source>
        <comment>officialLink</comment>
        <translation>官网链接</translation>
    </message>
    <message>
        <source>Baidu Netdisk mirror</source>
        <comment>mirrorLink</comment>
        <translation>百度网盘镜像</translation>
    </message>
    <message>
        <source>https://helpx.adobe.com/camera-raw/using/adobe-dng-converter.html</source>
        <comment>adobeDngConverterPage</comment>
        <translation>https://helpx.adobe.com/cn/camera-raw/using/adobe-dng-converter.html</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>close</comment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Feedback</source>
        <comment>feedbackTitle</comment>
        <translation>交流反馈</translation>
    </message>
    <message>
        <source>Email</source>
        <comment>emailHeading</comment>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>Photography group</source>
        <comment>photographyGroup</comment>
        <translation>摄影交流群</translation>
    </message>
    <message>
        <source>Product feedback</source>
        <comment>productFeedbackGroup</comment>
        <translation>产品交流反馈</translation>
    </message>
    <message>
        <source>Send email</source>
        <comment>sendEmail</comment>
        <translation>发送邮件</translation>
    </message>
    <message>
        <source>Email address copied</source>
        <comment>emailCopied</comment>
        <translation>邮箱已复制</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>clearDirectory</comment>
        <translation>清除</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>withShortcut</comment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Stop the run?</source>
        <comment>stopRunTitle</comment>
        <translation>停止处理？</translation>
    </message>
    <message>
        <source>Photos already finished keep their outputs; the others are not processed.</source>
        <comment>stopRunText</comment>
        <translation>已完成的照片保留输出文件，其余照片不再处理。</translation>
    </message>
    <message>
        <source>Keep running</source>
        <comment>keepRunning</comment>
        <translation>继续处理</translation>
    </message>
    <message>
        <source>Beside each photo</source>
        <comment>besideEachPhoto</comment>
        <translation>与每张照片放在一起</translation>
    </message>
    <message numerus="yes">
        <source>Choose a target camera first: %n file(s) have none</source>
        <comment>startNeedsCameras</comment>
        <translation>
            <numerusform>请先选择目标相机：%n 个文件还没有相机</numerusform>
        </translation>
    </message>
    <message>
        <source>Add to favorites (%1)</source>
        <comment>addToFavoritesWithKey</comment>
        <translation>加入收藏（%1）</translation>
    </message>
    <message>
        <source>Remove from favorites (%1)</source>
        <comment>removeFromFavoritesWithKey</comment>
        <translation>取消收藏（%1）</translation>
    </message>
    <message>
        <source>Recent</source>
        <comment>recentCameras</comment>
        <translation>最近使用</translation>
    </message>
    <message>
        <source>No camera matches "%1"</source>
        <comment>noCameraMatches</comment>
        <translation>没有与“%1”匹配的相机</translation>
    </message>
    <message>
        <source>Rewritten from %1</source>
        <comment>rewrittenFrom</comment>
        <translation>改写自 %1</translation>
    </message>
</context>
</TS>

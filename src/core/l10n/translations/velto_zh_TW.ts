<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>EXIF Editor</source>
        <comment>appTitle</comment>
        <translation>EXIF編輯器</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <comment>versionLabel</comment>
        <translation>版本：%1</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <comment>pathLabel</comment>
        <translation>路徑：%1</translation>
    </message>
    <message>
        <source>Current directory: %1</source>
        <comment>currentDirectoryLabel</comment>
        <translation>目前目錄：%1</translation>
    </message>
    <message>
        <source>Detection failed: %1</source>
        <comment>dngDetectFailed</comment>
        <translation>偵測失敗：%1</translation>
    </message>
    <message>
        <source>Failed to set path: %1</source>
        <comment>dngSetPathFailed</comment>
        <translation>設定路徑失敗：%1</translation>
    </message>
    <message>
        <source>Failed to select directory: %1</source>
        <comment>selectDirectoryFailed</comment>
        <translation>選擇目錄失敗：%1</translation>
    </message>
    <message>
        <source>Open link failed: %1</source>
        <comment>openLinkFailed</comment>
        <translation>開啟連結失敗：%1</translation>
    </message>
    <message>
        <source>Selected files (%1)</source>
        <comment>selectedFilesCountLabel</comment>
        <translation>已選擇的檔案（%1）</translation>
    </message>
    <message>
        <source>Select camera model for file
File: %1</source>
        <comment>cameraDialogTitleForFile</comment>
        <translation>為檔案選擇相機型號
檔案：%1</translation>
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
            <numerusform>已略過 %n 個非 RAW/DNG 照片的項目</numerusform>
        </translation>
    </message>
    <message>
        <source>Language</source>
        <comment>languageSectionTitle</comment>
        <translation>語言</translation>
    </message>
    <message>
        <source>System Default</source>
        <comment>languageSystemDefault</comment>
        <translation>跟隨系統</translation>
    </message>
    <message>
        <source>No file selected</source>
        <comment>noFileSelected</comment>
        <translation>未選擇任何檔案</translation>
    </message>
    <message>
        <source>DNG Converter Not Detected</source>
        <comment>dngConverterNotDetected</comment>
        <translation>未偵測到 DNG Converter</translation>
    </message>
    <message>
        <source>Operation failed, please try again</source>
        <comment>operationFailedRetry</comment>
        <translation>操作失敗，請重試</translation>
    </message>
    <message>
        <source>Select camera brand and model</source>
        <comment>cameraDialogTitleAllFiles</comment>
        <translation>選擇相機品牌與型號</translation>
    </message>
    <message>
        <source>Cannot open link</source>
        <comment>cannotOpenLink</comment>
        <translation>無法開啟連結</translation>
    </message>
    <message>
        <source>Adobe DNG Converter detected</source>
        <comment>dngConverterDetected</comment>
        <translation>已偵測到 Adobe DNG Converter</translation>
    </message>
    <message>
        <source>Camera Profile Matching</source>
        <comment>navCameraProfileMatching</comment>
        <translation>相機色彩匹配</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>navSettings</comment>
        <translation>設定</translation>
    </message>
    <message>
        <source>Support &amp; Sponsorship</source>
        <comment>navSupport</comment>
        <translation>讚賞與支持</translation>
    </message>
    <message>
        <source>Feedback</source>
        <comment>navFeedback</comment>
        <translation>交流回饋</translation>
    </message>
    <message>
        <source>About</source>
        <comment>navAbout</comment>
        <translation>關於</translation>
    </message>
    <message>
        <source>Camera Profile Matching</source>
        <comment>fileSelectionTitle</comment>
        <translation>相機色彩配置匹配</translation>
    </message>
    <message>
        <source>Modify EXIF camera info to get target camera color profiles</source>
        <comment>fileSelectionSubtitle</comment>
        <translation>透過修改 EXIF 相機資訊獲得目標相機的色彩風格</translation>
    </message>
    <message>
        <source>Select Photos (RAW/DNG)</source>
        <comment>selectPhotosButton</comment>
        <translation>選擇檔案</translation>
    </message>
    <message>
        <source>Supported Formats</source>
        <comment>supportedFormatsHeading</comment>
        <translation>支援的格式</translation>
    </message>
    <message>
        <source>Supports common camera RAW formats (e.g., CR2/CR3, NEF, RAF, ARW, ORF, RW2). Non-DNG files require Adobe DNG Converter to convert to DNG before processing. Output is _modified.dng.</source>
        <comment>supportedFormatsText</comment>
        <translation>支援常見相機 RAW 格式（如 CR2/CR3、NEF、RAF、ARW、ORF、RW2 等）。非 DNG 檔需透過 Adobe DNG Converter 轉為 DNG 後再處理。輸出為 _modified.dng。</translation>
    </message>
    <message>
        <source>Feature Description</source>
        <comment>featureDescriptionHeading</comment>
        <translation>功能說明</translation>
    </message>
    <message>
        <source>Modifies the RAW EXIF camera model so ACR/Lightroom applies target camera profiles; supports batch processing without changing shooting parameters.</source>
        <comment>featureDescriptionText</comment>
        <translation>透過修改 RAW 的 EXIF 相機型號，使 ACR/Lightroom 套用目標相機設定檔；支援批次處理，不變更拍攝參數。</translation>
    </message>
    <message>
        <source>My Other Apps</source>
        <comment>myOtherApps</comment>
        <translation>我的其他應用</translation>
    </message>
    <message>
        <source>Scan the QR code to download the app</source>
        <comment>qrScanCaption</comment>
        <translation>掃描 QR 碼下載應用程式</translation>
    </message>
    <message>
        <source>Image failed to load</source>
        <comment>imageLoadFailed</comment>
        <translation>圖片載入失敗</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>bannerClose</comment>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Lumen Notes</source>
        <comment>promoLumenNotesName</comment>
        <translation>流明筆記</translation>
    </message>
    <message>
        <source>Frame Kit</source>
        <comment>promoFrameKitName</comment>
        <translation>取景工具箱</translation>
    </message>
    <message>
        <source>Trail Log</source>
        <comment>promoTrailLogName</comment>
        <translation>行跡記錄</translation>
    </message>
    <message>
        <source>Please install or select the path to Adobe DNG Converter to process non-DNG files. You can click “Download DNG Converter” for installation options or specify the path in Settings.</source>
        <comment>dngInstallExplanation</comment>
        <translation>請安裝或選擇 Adobe DNG Converter 的路徑，以便處理非 DNG 檔。您可以點擊「下載 DNG Converter」取得安裝方式，或在設定中指定安裝路徑。</translation>
    </message>
    <message>
        <source>Loading… %1/%2</source>
        <comment>loadingProgress</comment>
        <translation>讀取中… %1/%2</translation>
    </message>
    <message>
        <source>Clear selected</source>
        <comment>clearSelected</comment>
        <translation>清空已選</translation>
    </message>
    <message>
        <source>Add more files</source>
        <comment>addMoreFiles</comment>
        <translation>新增更多檔案</translation>
    </message>
    <message>
        <source>Index</source>
        <comment>columnIndex</comment>
        <translation>序號</translation>
    </message>
    <message>
        <source>File Name</source>
        <comment>columnFileName</comment>
        <translation>檔名</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>columnSize</comment>
        <translation>大小</translation>
    </message>
    <message>
        <source>Device</source>
        <comment>columnDevice</comment>
        <translation>設備</translation>
    </message>
    <message>
        <source>Captured At</source>
        <comment>columnCapturedAt</comment>
        <translation>拍攝時間</translation>
    </message>
    <message>
        <source>Camera Model</source>
        <comment>columnCameraModel</comment>
        <translation>相機型號</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>columnActions</comment>
        <translation>操作</translation>
    </message>
    <message>
        <source>Loading…</source>
        <comment>loading</comment>
        <translation>讀取中…</translation>
    </message>
    <message>
        <source>Select Model</source>
        <comment>selectModel</comment>
        <translation>選擇型號</translation>
    </message>
    <message>
        <source>File name copied to clipboard</source>
        <comment>fileNameCopied</comment>
        <translation>檔名已複製到剪貼簿</translation>
    </message>
    <message>
        <source>Device info copied to clipboard</source>
        <comment>deviceInfoCopied</comment>
        <translation>設備資訊已複製到剪貼簿</translation>
    </message>
    <message>
        <source>Capture time copied to clipboard</source>
        <comment>captureTimeCopied</comment>
        <translation>拍攝時間已複製到剪貼簿</translation>
    </message>
    <message>
        <source>Apply to all files</source>
        <comment>applyToAllFiles</comment>
        <translation>應用到所有檔案</translation>
    </message>
    <message>
        <source>Output Location</source>
        <comment>outputLocation</comment>
        <translation>輸出位置</translation>
    </message>
    <message>
        <source>Reading output directory settings…</source>
        <comment>readingOutputSettings</comment>
        <translation>讀取輸出目錄設定中…</translation>
    </message>
    <message>
        <source>Output directory copied to clipboard</source>
        <comment>outputDirectoryCopied</comment>
        <translation>輸出目錄已複製到剪貼簿</translation>
    </message>
    <message>
        <source>Processing speed</source>
        <comment>processingSpeed</comment>
        <translation>處理速度</translation>
    </message>
    <message>
        <source>Select a concurrency level based on performance. Higher values use more CPU/memory.</source>
        <comment>concurrencyHint</comment>
        <translation>請依效能選擇並發數，數值越大會占用更多 CPU/記憶體。</translation>
    </message>
    <message>
        <source>Processing…</source>
        <comment>processingButton</comment>
        <translation>處理中…</translation>
    </message>
    <message>
        <source>Reading files…</source>
        <comment>readingFilesButton</comment>
        <translation>讀取檔案中…</translation>
    </message>
    <message>
        <source>Start conversion</source>
        <comment>startConversion</comment>
        <translation>開始轉換</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>stopProcessing</comment>
        <translation>停止</translation>
    </message>
    <message>
        <source>Converting</source>
        <comment>statusConverting</comment>
        <translation>轉換中</translation>
    </message>
    <message>
        <source>Writing</source>
        <comment>statusWriting</comment>
        <translation>寫入中</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>statusDone</comment>
        <translation>完成</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>statusFailed</comment>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Skipped</source>
        <comment>statusSkipped</comment>
        <translation>已跳過</translation>
    </message>
    <message>
        <source>Queued</source>
        <comment>statusQueued</comment>
        <translation>排隊中</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>copyText</comment>
        <translation>複製</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>removeFile</comment>
        <translation>移除</translation>
    </message>
    <message>
        <source>Status copied</source>
        <comment>statusCopied</comment>
        <translation>狀態已複製</translation>
    </message>
    <message>
        <source>Stopped</source>
        <comment>statusStopped</comment>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Not readable</source>
        <comment>notReadable</comment>
        <translation>無法讀取</translation>
    </message>
    <message>
        <source>Output: %1</source>
        <comment>plannedOutput</comment>
        <translation>輸出：%1</translation>
    </message>
    <message>
        <source>Finished: %1 done, %2 failed, %3 skipped</source>
        <comment>runFinishedSummary</comment>
        <translation>處理完成：成功 %1，失敗 %2，略過 %3</translation>
    </message>
    <message>
        <source>Stopped: %1 done, %2 failed, %3 skipped</source>
        <comment>runStoppedSummary</comment>
        <translation>已停止：成功 %1，失敗 %2，略過 %3</translation>
    </message>
    <message>
        <source>Show outputs</source>
        <comment>showOutputs</comment>
        <translation>顯示輸出檔案</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <comment>retryFailed</comment>
        <translation>重試失敗的檔案</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <comment>dismissSummary</comment>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <comment>showInFolder</comment>
        <translation>在資料夾中顯示</translation>
    </message>
    <message>
        <source>Outputs already exist</source>
        <comment>existingOutputsTitle</comment>
        <translation>輸出檔案已存在</translation>
    </message>
    <message>
        <source>%1 of the outputs this run would write exist already and may hold your edits. What should happen to them?</source>
        <comment>existingOutputsText</comment>
        <translation>本次要寫入的輸出檔案中有 %1 個已存在，其中可能有您的編輯。要如何處理？</translation>
    </message>
    <message>
        <source>Skip them</source>
        <comment>skipThem</comment>
        <translation>略過這些檔案</translation>
    </message>
    <message>
        <source>Replace them</source>
        <comment>replaceThem</comment>
        <translation>取代</translation>
    </message>
    <message>
        <source>Keep both</source>
        <comment>keepBoth</comment>
        <translation>兩者都保留</translation>
    </message>
    <message>
        <source>Adobe DNG Converter not found</source>
        <comment>converterMissingTitle</comment>
        <translation>找不到 Adobe DNG Converter</translation>
    </message>
    <message>
        <source>%1 RAW files need Adobe DNG Converter to become DNG files. The %2 DNG files can be processed without it.</source>
        <comment>converterMissingText</comment>
        <translation>%1 個 RAW 檔案需要 Adobe DNG Converter 才能轉換為 DNG。%2 個 DNG 檔案無需轉換即可處理。</translation>
    </message>
    <message>
        <source>Process the DNG files</source>
        <comment>processDngOnly</comment>
        <translation>僅處理 DNG 檔案</translation>
    </message>
    <message>
        <source>Get the converter…</source>
        <comment>getConverter</comment>
        <translation>取得轉換器…</translation>
    </message>
    <message>
        <source>Search brand or model</source>
        <comment>searchBrandOrModel</comment>
        <translation>搜尋品牌或型號</translation>
    </message>
    <message>
        <source>Favorites</source>
        <comment>favorites</comment>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Selected: %1 %2</source>
        <comment>selectedCamera</comment>
        <translation>已選擇：%1 %2</translation>
    </message>
    <message>
        <source>No favorite cameras</source>
        <comment>noFavoriteCameras</comment>
        <translation>暫無收藏的相機型號</translation>
    </message>
    <message>
        <source>Please select a brand first</source>
        <comment>selectBrandFirst</comment>
        <translation>請先選擇品牌</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>cancel</comment>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm Selection</source>
        <comment>confirmSelection</comment>
        <translation>確認選擇</translation>
    </message>
    <message>
        <source>Clear search</source>
        <comment>clearSearch</comment>
        <translation>清除搜尋</translation>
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
        <translation>型號</translation>
    </message>
    <message>
        <source>Download DNG Converter</source>
        <comment>downloadDngConverter</comment>
        <translation>下載 DNG Converter</translation>
    </message>
    <message>
        <source>Re-detect</source>
        <comment>redetect</comment>
        <translation>重新偵測</translation>
    </message>
    <message>
        <source>Detecting…</source>
        <comment>detecting</comment>
        <translation>偵測中…</translation>
    </message>
    <message>
        <source>Select Path</source>
        <comment>selectPath</comment>
        <translation>選擇路徑</translation>
    </message>
    <message>
        <source>Not now</source>
        <comment>notNow</comment>
        <translation>稍後再說</translation>
    </message>
    <message>
        <source>Still not detected. Please ensure it is installed or try selecting the path.</source>
        <comment>stillNotDetected</comment>
        <translation>仍未偵測到，請確認是否已安裝或嘗試選擇路徑</translation>
    </message>
    <message>
        <source>Selected path invalid or not detected. Please select the .app or its executable and retry.</source>
        <comment>selectedPathInvalid</comment>
        <translation>所選路徑無效或仍未偵測到，請確認選擇 .app 或其可執行檔後重試</translation>
    </message>
    <message>
        <source>Information</source>
        <comment>information</comment>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Note: This app does not bundle third-party executables. If Adobe DNG Converter is not detected, click “Download DNG Converter” for official/mirror links, or manually select its installation path.</source>
        <comment>converterNote</comment>
        <translation>說明：本應用不綁定第三方可執行檔。若未偵測到 Adobe DNG Converter，請點擊「下載 DNG Converter」取得官方或鏡像下載地址，或手動選擇其安裝路徑。</translation>
    </message>
    <message>
        <source>Go to Settings</source>
        <comment>goToSettings</comment>
        <translation>前往設定</translation>
    </message>
    <message>
        <source>Got it</source>
        <comment>gotIt</comment>
        <translation>知道了</translation>
    </message>
    <message>
        <source>No link configured</source>
        <comment>noLinkConfigured</comment>
        <translation>未設定連結</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>openLink</comment>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Link copied to clipboard</source>
        <comment>linkCopied</comment>
        <translation>連結已複製到剪貼簿</translation>
    </message>
    <message>
        <source>Available</source>
        <comment>statusAvailable</comment>
        <translation>可用</translation>
    </message>
    <message>
        <source>Not detected</source>
        <comment>statusNotDetected</comment>
        <translation>未偵測到</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>statusUnknown</comment>
        <translation>未知</translation>
    </message>
    <message>
        <source>Same as source directory</source>
        <comment>sameAsSourceDirectory</comment>
        <translation>與來源檔案同目錄</translation>
    </message>
    <message>
        <source>Custom directory</source>
        <comment>customDirectory</comment>
        <translation>自訂目錄</translation>
    </message>
    <message>
        <source>Current mode: same as source directory</source>
        <comment>currentModeSource</comment>
        <translation>目前模式：與來源檔案同目錄</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <comment>selectDirectory</comment>
        <translation>選擇目錄</translation>
    </message>
    <message>
        <source>Detection status unknown, please retry later.</source>
        <comment>detectionStatusUnknown</comment>
        <translation>偵測狀態未知，請稍後重試</translation>
    </message>
    <message>
        <source>Path set successfully, Adobe DNG Converter detected</source>
        <comment>pathSetDetected</comment>
        <translation>路徑設定成功，已偵測到 Adobe DNG Converter</translation>
    </message>
    <message>
        <source>Output directory updated</source>
        <comment>outputDirectoryUpdated</comment>
        <translation>輸出目錄已更新</translation>
    </message>
    <message>
        <source>About Velto Studio</source>
        <comment>aboutTitle</comment>
        <translation>關於 Velto Studio</translation>
    </message>
    <message>
        <source>Loading version…</source>
        <comment>loadingVersion</comment>
        <translation>載入版本…</translation>
    </message>
    <message>
        <source>Modify RAW EXIF camera model so ACR/Lightroom applies target camera profiles. Supports batch; outputs as _modified.dng without changing shooting parameters.</source>
        <comment>aboutDescription</comment>
        <translation>透過修改 RAW 的 EXIF 相機型號，讓 ACR/Lightroom 套用目標相機設定檔。支援批次；輸出為 _modified.dng，不變更拍攝參數。</translation>
    </message>
    <message>
        <source>Dependency: Non-DNG files require Adobe DNG Converter to convert to DNG. When not installed, only DNG files are supported; installation path can be set on the Settings page.</source>
        <comment>dependencyNote</comment>
        <translation>依賴：非 DNG 檔案需使用 Adobe DNG Converter 轉為 DNG。未安裝時僅支援 DNG 檔案；可在設定頁指定安裝路徑。</translation>
    </message>
    <message>
        <source>Support &amp; Sponsorship</source>
        <comment>supportAndSponsorship</comment>
        <translation>讚賞與支持</translation>
    </message>
    <message>
        <source>Buy me a milk tea or a drumstick</source>
        <comment>sponsorshipCaption</comment>
        <translation>請我喝奶茶或者加個雞腿</translation>
    </message>
    <message>
        <source>Notes for every shoot: light, settings and places, on your phone.</source>
        <comment>promoLumenNotesDescription</comment>
        <translation>隨手記錄每次拍攝的光線、參數與地點。</translation>
    </message>
    <message>
        <source>Crops, borders and aspect ratios for sharing photos, in the browser.</source>
        <comment>promoFrameKitDescription</comment>
        <translation>在瀏覽器裡為要分享的照片裁切、加邊框、調整畫幅。</translation>
    </message>
    <message>
        <source>Maps your photo walks from the GPS tags of your pictures.</source>
        <comment>promoTrailLogDescription</comment>
        <translation>根據照片的 GPS 資訊畫出你的拍攝路線。</translation>
    </message>
    <message>
        <source>Social Media</source>
        <comment>socialMedia</comment>
        <translation>社群媒體</translation>
    </message>
    <message>
        <source>QR code not found</source>
        <comment>qrCodeNotFound</comment>
        <translation>未找到 QR 碼</translation>
    </message>
    <message>
        <source>Xiaohongshu</source>
        <comment>platformXiaohongshu</comment>
        <translation>小紅書</translation>
    </message>
    <message>
        <source>Jike</source>
        <comment>platformJike</comment>
        <translation>即刻</translation>
    </message>
    <message>
        <source>Blog</source>
        <comment>platformBlog</comment>
        <translation>部落格</translation>
    </message>
    <message>
        <source>Choose the camera for all files first</source>
        <comment>setGlobalCameraFirst</comment>
        <translation>請先設定全域相機型號</translation>
    </message>
    <message>
        <source>Applied the camera for all files (%1 %2) to every file</source>
        <comment>appliedGlobalToAll</comment>
        <translation>已將全域設定 (%1 %2) 套用到所有檔案</translation>
    </message>
    <message>
        <source>The selected path holds no program to run; please choose Adobe DNG Converter.app</source>
        <comment>selectedPathNotAProgram</comment>
        <translation>所選路徑沒有可執行的程式，請選擇 Adobe DNG Converter.app</translation>
    </message>
    <message>
        <source>Choose a camera brand and model for every file (for all files at once or one by one)</source>
        <comment>chooseCameraForEveryFile</comment>
        <translation>請為所有檔案選擇相機品牌和型號（可用全域或單一檔案自訂）</translation>
    </message>
    <message numerus="yes">
        <source>Processing %n file(s)…</source>
        <comment>runStarting</comment>
        <translation>
            <numerusform>開始處理 %n 個檔案…</numerusform>
        </translation>
    </message>
    <message>
        <source>Processing failed: %1</source>
        <comment>runFailed</comment>
        <translation>處理失敗：%1</translation>
    </message>
    <message>
        <source>Cannot pick files: %1</source>
        <comment>pickFilesFailed</comment>
        <translation>選擇檔案失敗：%1</translation>
    </message>
    <message>
        <source>Download Adobe DNG Converter</source>
        <comment>downloadGuideTitle</comment>
        <translation>下載 Adobe DNG Converter</translation>
    </message>
    <message>
        <source>Official page</source>
        <comment>officialLink</comment>
        <translation>官方網頁</translation>
    </message>
    <message>
        <source>Baidu Netdisk mirror</source>
        <comment>mirrorLink</comment>
        <translation>百度網盤鏡像</translation>
    </message>
    <message>
        <source>https://helpx.adobe.com/camera-raw/using/adobe-dng-converter.html</source>
        <comment>adobeDngConverterPage</comment>
        <translation>https://helpx.adobe.com/tw/camera-raw/using/adobe-dng-converter.html</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>close</comment>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Feedback</source>
        <comment>feedbackTitle</comment>
        <translation>交流回饋</translation>
    </message>
    <message>
        <source>Email</source>
        <comment>emailHeading</comment>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Photography group</source>
        <comment>photographyGroup</comment>
        <translation>攝影交流群</translation>
    </message>
    <message>
        <source>Product feedback</source>
        <comment>productFeedbackGroup</comment>
        <translation>產品交流回饋</translation>
    </message>
    <message>
        <source>Send email</source>
        <comment>sendEmail</comment>
        <translation>傳送郵件</translation>
    </message>
    <message>
        <source>Email address copied</source>
        <comment>emailCopied</comment>
        <translation>電子郵件已複製</translation>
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
        <translation>停止處理？</translation>
    </message>
    <message>
        <source>Photos already finished keep their outputs; the others are not processed.</source>
        <comment>stopRunText</comment>
        <translation>已完成的照片保留輸出檔案，其餘照片不再處理。</translation>
    </message>
    <message>
        <source>Keep running</source>
        <comment>keepRunning</comment>
        <translation>繼續處理</translation>
    </message>
    <message>
        <source>Beside each photo</source>
        <comment>besideEachPhoto</comment>
        <translation>與每張照片放在一起</translation>
    </message>
    <message numerus="yes">
        <source>Choose a target camera first: %n file(s) have none</source>
        <comment>startNeedsCameras</comment>
        <translation>
            <numerusform>請先選擇目標相機：%n 個檔案還沒有相機</numerusform>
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
        <translation>沒有與「%1」相符的相機</translation>
    </message>
    <message>
        <source>Rewritten from %1</source>
        <comment>rewrittenFrom</comment>
        <translation>改寫自 %1</translation>
    </message>
</context>
</TS>

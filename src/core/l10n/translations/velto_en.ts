<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message numerus="yes">
        <source>Skipped %n item(s) that are not RAW or DNG photos</source>
        <comment>itemsSkipped</comment>
        <translation>
            <numerusform>Skipped %n item that is not a RAW or DNG photo</numerusform>
            <numerusform>Skipped %n items that are not RAW or DNG photos</numerusform>
        </translation>
    </message>
    <message>
        <source>EXIF Editor</source>
        <comment>appTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version: %1</source>
        <comment>versionLabel</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path: %1</source>
        <comment>pathLabel</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current directory: %1</source>
        <comment>currentDirectoryLabel</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detection failed: %1</source>
        <comment>dngDetectFailed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set path: %1</source>
        <comment>dngSetPathFailed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to select directory: %1</source>
        <comment>selectDirectoryFailed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open link failed: %1</source>
        <comment>openLinkFailed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected files (%1)</source>
        <comment>selectedFilesCountLabel</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select camera model for file
File: %1</source>
        <comment>cameraDialogTitleForFile</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added to favorites %1 %2</source>
        <comment>favoriteAddedBanner</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed from favorites %1 %2</source>
        <comment>favoriteRemovedBanner</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <comment>languageSectionTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Default</source>
        <comment>languageSystemDefault</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file selected</source>
        <comment>noFileSelected</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNG Converter Not Detected</source>
        <comment>dngConverterNotDetected</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation failed, please try again</source>
        <comment>operationFailedRetry</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select camera brand and model</source>
        <comment>cameraDialogTitleAllFiles</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open link</source>
        <comment>cannotOpenLink</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adobe DNG Converter detected</source>
        <comment>dngConverterDetected</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Profile Matching</source>
        <comment>navCameraProfileMatching</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>navSettings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support &amp; Sponsorship</source>
        <comment>navSupport</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback</source>
        <comment>navFeedback</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <comment>navAbout</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Profile Matching</source>
        <comment>fileSelectionTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify EXIF camera info to get target camera color profiles</source>
        <comment>fileSelectionSubtitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Photos (RAW/DNG)</source>
        <comment>selectPhotosButton</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supported Formats</source>
        <comment>supportedFormatsHeading</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supports common camera RAW formats (e.g., CR2/CR3, NEF, RAF, ARW, ORF, RW2). Non-DNG files require Adobe DNG Converter to convert to DNG before processing. Output is _modified.dng.</source>
        <comment>supportedFormatsText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feature Description</source>
        <comment>featureDescriptionHeading</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifies the RAW EXIF camera model so ACR/Lightroom applies target camera profiles; supports batch processing without changing shooting parameters.</source>
        <comment>featureDescriptionText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Other Apps</source>
        <comment>myOtherApps</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan the QR code to download the app</source>
        <comment>qrScanCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image failed to load</source>
        <comment>imageLoadFailed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <comment>bannerClose</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumen Notes</source>
        <comment>promoLumenNotesName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Kit</source>
        <comment>promoFrameKitName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trail Log</source>
        <comment>promoTrailLogName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please install or select the path to Adobe DNG Converter to process non-DNG files. You can click “Download DNG Converter” for installation options or specify the path in Settings.</source>
        <comment>dngInstallExplanation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading… %1/%2</source>
        <comment>loadingProgress</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear selected</source>
        <comment>clearSelected</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add more files</source>
        <comment>addMoreFiles</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <comment>columnIndex</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <comment>columnFileName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <comment>columnSize</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <comment>columnDevice</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captured At</source>
        <comment>columnCapturedAt</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Model</source>
        <comment>columnCameraModel</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>columnActions</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading…</source>
        <comment>loading</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Model</source>
        <comment>selectModel</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name copied to clipboard</source>
        <comment>fileNameCopied</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device info copied to clipboard</source>
        <comment>deviceInfoCopied</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture time copied to clipboard</source>
        <comment>captureTimeCopied</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply to all files</source>
        <comment>applyToAllFiles</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Location</source>
        <comment>outputLocation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading output directory settings…</source>
        <comment>readingOutputSettings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output directory copied to clipboard</source>
        <comment>outputDirectoryCopied</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing speed</source>
        <comment>processingSpeed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a concurrency level based on performance. Higher values use more CPU/memory.</source>
        <comment>concurrencyHint</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing…</source>
        <comment>processingButton</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading files…</source>
        <comment>readingFilesButton</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start conversion</source>
        <comment>startConversion</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>stopProcessing</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting</source>
        <comment>statusConverting</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing</source>
        <comment>statusWriting</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <comment>statusDone</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>statusFailed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped</source>
        <comment>statusSkipped</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queued</source>
        <comment>statusQueued</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>copyText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>removeFile</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status copied</source>
        <comment>statusCopied</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <comment>statusStopped</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not readable</source>
        <comment>notReadable</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output: %1</source>
        <comment>plannedOutput</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished: %1 done, %2 failed, %3 skipped</source>
        <comment>runFinishedSummary</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped: %1 done, %2 failed, %3 skipped</source>
        <comment>runStoppedSummary</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show outputs</source>
        <comment>showOutputs</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry failed</source>
        <comment>retryFailed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dismiss</source>
        <comment>dismissSummary</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in folder</source>
        <comment>showInFolder</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs already exist</source>
        <comment>existingOutputsTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of the outputs this run would write exist already and may hold your edits. What should happen to them?</source>
        <comment>existingOutputsText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip them</source>
        <comment>skipThem</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace them</source>
        <comment>replaceThem</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep both</source>
        <comment>keepBoth</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adobe DNG Converter not found</source>
        <comment>converterMissingTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 RAW files need Adobe DNG Converter to become DNG files. The %2 DNG files can be processed without it.</source>
        <comment>converterMissingText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process the DNG files</source>
        <comment>processDngOnly</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get the converter…</source>
        <comment>getConverter</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search brand or model</source>
        <comment>searchBrandOrModel</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorites</source>
        <comment>favorites</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected: %1 %2</source>
        <comment>selectedCamera</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No favorite cameras</source>
        <comment>noFavoriteCameras</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a brand first</source>
        <comment>selectBrandFirst</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>cancel</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Selection</source>
        <comment>confirmSelection</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear search</source>
        <comment>clearSearch</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In favorites</source>
        <comment>inFavorites</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not in favorites</source>
        <comment>notInFavorites</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brands</source>
        <comment>brandsList</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Models</source>
        <comment>modelsList</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download DNG Converter</source>
        <comment>downloadDngConverter</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-detect</source>
        <comment>redetect</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detecting…</source>
        <comment>detecting</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Path</source>
        <comment>selectPath</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not now</source>
        <comment>notNow</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still not detected. Please ensure it is installed or try selecting the path.</source>
        <comment>stillNotDetected</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected path invalid or not detected. Please select the .app or its executable and retry.</source>
        <comment>selectedPathInvalid</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <comment>information</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: This app does not bundle third-party executables. If Adobe DNG Converter is not detected, click “Download DNG Converter” for official/mirror links, or manually select its installation path.</source>
        <comment>converterNote</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Settings</source>
        <comment>goToSettings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Got it</source>
        <comment>gotIt</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No link configured</source>
        <comment>noLinkConfigured</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <comment>openLink</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link copied to clipboard</source>
        <comment>linkCopied</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available</source>
        <comment>statusAvailable</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not detected</source>
        <comment>statusNotDetected</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>statusUnknown</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same as source directory</source>
        <comment>sameAsSourceDirectory</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom directory</source>
        <comment>customDirectory</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current mode: same as source directory</source>
        <comment>currentModeSource</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Directory</source>
        <comment>selectDirectory</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detection status unknown, please retry later.</source>
        <comment>detectionStatusUnknown</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path set successfully, Adobe DNG Converter detected</source>
        <comment>pathSetDetected</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output directory updated</source>
        <comment>outputDirectoryUpdated</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Velto Studio</source>
        <comment>aboutTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading version…</source>
        <comment>loadingVersion</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify RAW EXIF camera model so ACR/Lightroom applies target camera profiles. Supports batch; outputs as _modified.dng without changing shooting parameters.</source>
        <comment>aboutDescription</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dependency: Non-DNG files require Adobe DNG Converter to convert to DNG. When not installed, only DNG files are supported; installation path can be set on the Settings page.</source>
        <comment>dependencyNote</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support &amp; Sponsorship</source>
        <comment>supportAndSponsorship</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy me a milk tea or a drumstick</source>
        <comment>sponsorshipCaption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes for every shoot: light, settings and places, on your phone.</source>
        <comment>promoLumenNotesDescription</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crops, borders and aspect ratios for sharing photos, in the browser.</source>
        <comment>promoFrameKitDescription</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maps your photo walks from the GPS tags of your pictures.</source>
        <comment>promoTrailLogDescription</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Social Media</source>
        <comment>socialMedia</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR code not found</source>
        <comment>qrCodeNotFound</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xiaohongshu</source>
        <comment>platformXiaohongshu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jike</source>
        <comment>platformJike</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blog</source>
        <comment>platformBlog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the camera for all files first</source>
        <comment>setGlobalCameraFirst</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applied the camera for all files (%1 %2) to every file</source>
        <comment>appliedGlobalToAll</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected path holds no program to run; please choose Adobe DNG Converter.app</source>
        <comment>selectedPathNotAProgram</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a camera brand and model for every file (for all files at once or one by one)</source>
        <comment>chooseCameraForEveryFile</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Processing %n file(s)…</source>
        <comment>runStarting</comment>
        <translation>
            <numerusform>Processing %n file…</numerusform>
            <numerusform>Processing %n files…</numerusform>
        </translation>
    </message>
    <message>
        <source>Processing failed: %1</source>
        <comment>runFailed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot pick files: %1</source>
        <comment>pickFilesFailed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Adobe DNG Converter</source>
        <comment>downloadGuideTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Official page</source>
        <comment>officialLink</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baidu Netdisk mirror</source>
        <comment>mirrorLink</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https://helpx.adobe.com/camera-raw/using/adobe-dng-converter.html</source>
        <comment>adobeDngConverterPage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <comment>close</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback</source>
        <comment>feedbackTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <comment>emailHeading</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photography group</source>
        <comment>photographyGroup</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product feedback</source>
        <comment>productFeedbackGroup</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send email</source>
        <comment>sendEmail</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email address copied</source>
        <comment>emailCopied</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>clearDirectory</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>withShortcut</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the run?</source>
        <comment>stopRunTitle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photos already finished keep their outputs; the others are not processed.</source>
        <comment>stopRunText</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep running</source>
        <comment>keepRunning</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beside each photo</source>
        <comment>besideEachPhoto</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Choose a target camera first: %n file(s) have none</source>
        <comment>startNeedsCameras</comment>
        <translation>
            <numerusform>Choose a target camera first: %n file has none</numerusform>
            <numerusform>Choose a target camera first: %n files have none</numerusform>
        </translation>
    </message>
    <message>
        <source>Add to favorites (%1)</source>
        <comment>addToFavoritesWithKey</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from favorites (%1)</source>
        <comment>removeFromFavoritesWithKey</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent</source>
        <comment>recentCameras</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No camera matches "%1"</source>
        <comment>noCameraMatches</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rewritten from %1</source>
        <comment>rewrittenFrom</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

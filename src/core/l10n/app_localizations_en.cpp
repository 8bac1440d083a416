#include "l10n/app_localizations_en.h"

namespace velto {

QString AppLocalizationsEn::appTitle() const
{
    return QStringLiteral("EXIF Editor");
}

QString AppLocalizationsEn::versionLabel(const QString& version) const
{
    return QStringLiteral("Version: ") + version;
}

QString AppLocalizationsEn::pathLabel(const QString& path) const
{
    return QStringLiteral("Path: ") + path;
}

QString AppLocalizationsEn::currentDirectoryLabel(const QString& directory) const
{
    return QStringLiteral("Current directory: ") + directory;
}

QString AppLocalizationsEn::dngDetectFailed(const QString& error) const
{
    return QStringLiteral("Detection failed: ") + error;
}

QString AppLocalizationsEn::dngSetPathFailed(const QString& error) const
{
    return QStringLiteral("Failed to set path: ") + error;
}

QString AppLocalizationsEn::selectDirectoryFailed(const QString& error) const
{
    return QStringLiteral("Failed to select directory: ") + error;
}

QString AppLocalizationsEn::openLinkFailed(const QString& error) const
{
    return QStringLiteral("Open link failed: ") + error;
}

QString AppLocalizationsEn::selectedFilesCountLabel(int count) const
{
    return QStringLiteral("Selected files (") + QString::number(count) + u')';
}

QString AppLocalizationsEn::cameraDialogTitleForFile(const QString& fileName) const
{
    return QStringLiteral("Select camera model for file\nFile: ") + fileName;
}

QString AppLocalizationsEn::favoriteAddedBanner(const QString& brand, const QString& model) const
{
    return QStringLiteral("Added to favorites ") + brand + u' ' + model;
}

QString AppLocalizationsEn::favoriteRemovedBanner(const QString& brand, const QString& model) const
{
    return QStringLiteral("Removed from favorites ") + brand + u' ' + model;
}

QString AppLocalizationsEn::languageSectionTitle() const
{
    return QStringLiteral("Language");
}

QString AppLocalizationsEn::languageSystemDefault() const
{
    return QStringLiteral("System Default");
}

QString AppLocalizationsEn::languageChinese() const
{
    return QStringLiteral("Chinese");
}

QString AppLocalizationsEn::languageTraditionalChinese() const
{
    return QStringLiteral("Traditional Chinese");
}

QString AppLocalizationsEn::languageEnglish() const
{
    return QStringLiteral("English");
}

QString AppLocalizationsEn::noFileSelected() const
{
    return QStringLiteral("No file selected");
}

QString AppLocalizationsEn::dngConverterNotDetected() const
{
    return QStringLiteral("DNG Converter Not Detected");
}

QString AppLocalizationsEn::operationFailedRetry() const
{
    return QStringLiteral("Operation failed, please try again");
}

QString AppLocalizationsEn::cameraDialogTitleAllFiles() const
{
    return QStringLiteral("Select camera brand and model");
}

QString AppLocalizationsEn::cannotOpenLink() const
{
    return QStringLiteral("Cannot open link");
}

QString AppLocalizationsEn::dngConverterDetected() const
{
    return QStringLiteral("Adobe DNG Converter detected");
}

QString AppLocalizationsEn::navCameraProfileMatching() const
{
    return QStringLiteral("Camera Profile Matching");
}

QString AppLocalizationsEn::navSettings() const
{
    return QStringLiteral("Settings");
}

QString AppLocalizationsEn::navSupport() const
{
    return QStringLiteral("Support & Sponsorship");
}

QString AppLocalizationsEn::navFeedback() const
{
    return QStringLiteral("Feedback");
}

QString AppLocalizationsEn::navAbout() const
{
    return QStringLiteral("About");
}

QString AppLocalizationsEn::fileSelectionTitle() const
{
    return QStringLiteral("Camera Profile Matching");
}

QString AppLocalizationsEn::fileSelectionSubtitle() const
{
    return QStringLiteral("Modify EXIF camera info to get target camera color profiles");
}

QString AppLocalizationsEn::selectPhotosButton() const
{
    return QStringLiteral("Select Photos (RAW/DNG)");
}

QString AppLocalizationsEn::supportedFormatsHeading() const
{
    return QStringLiteral("Supported Formats");
}

QString AppLocalizationsEn::supportedFormatsText() const
{
    return QStringLiteral("Supports common camera RAW formats (e.g., CR2/CR3, NEF, RAF, ARW, ORF, "
                          "RW2). Non-DNG files require Adobe DNG Converter to convert to DNG "
                          "before processing. Output is _modified.dng.");
}

QString AppLocalizationsEn::featureDescriptionHeading() const
{
    return QStringLiteral("Feature Description");
}

QString AppLocalizationsEn::featureDescriptionText() const
{
    return QStringLiteral(
        "Modifies the RAW EXIF camera model so ACR/Lightroom applies target camera profiles; "
        "supports batch processing without changing shooting parameters.");
}

QString AppLocalizationsEn::myOtherApps() const
{
    return QStringLiteral("My Other Apps");
}

QString AppLocalizationsEn::qrScanCaption() const
{
    return QStringLiteral("Scan the QR code to download the app");
}

QString AppLocalizationsEn::imageLoadFailed() const
{
    return QStringLiteral("Image failed to load");
}

QString AppLocalizationsEn::bannerClose() const
{
    return QStringLiteral("Close");
}

QString AppLocalizationsEn::promoLumenNotesName() const
{
    return QStringLiteral("Lumen Notes");
}

QString AppLocalizationsEn::promoFrameKitName() const
{
    return QStringLiteral("Frame Kit");
}

QString AppLocalizationsEn::promoTrailLogName() const
{
    return QStringLiteral("Trail Log");
}

QString AppLocalizationsEn::dngInstallExplanation() const
{
    return QStringLiteral("Please install or select the path to Adobe DNG Converter to process "
                          "non-DNG files. You can click “Download DNG Converter” for installation "
                          "options or specify the path in Settings.");
}

QString AppLocalizationsEn::loadingProgress(int loaded, int total) const
{
    return QStringLiteral("Loading… %1/%2").arg(loaded).arg(total);
}

QString AppLocalizationsEn::clearSelected() const
{
    return QStringLiteral("Clear selected");
}

QString AppLocalizationsEn::addMoreFiles() const
{
    return QStringLiteral("Add more files");
}

QString AppLocalizationsEn::columnIndex() const
{
    return QStringLiteral("Index");
}

QString AppLocalizationsEn::columnFileName() const
{
    return QStringLiteral("File Name");
}

QString AppLocalizationsEn::columnSize() const
{
    return QStringLiteral("Size");
}

QString AppLocalizationsEn::columnDevice() const
{
    return QStringLiteral("Device");
}

QString AppLocalizationsEn::columnCapturedAt() const
{
    return QStringLiteral("Captured At");
}

QString AppLocalizationsEn::columnCameraModel() const
{
    return QStringLiteral("Camera Model");
}

QString AppLocalizationsEn::columnActions() const
{
    return QStringLiteral("Actions");
}

QString AppLocalizationsEn::loading() const
{
    return QStringLiteral("Loading…");
}

QString AppLocalizationsEn::selectModel() const
{
    return QStringLiteral("Select Model");
}

QString AppLocalizationsEn::fileNameCopied() const
{
    return QStringLiteral("File name copied to clipboard");
}

QString AppLocalizationsEn::deviceInfoCopied() const
{
    return QStringLiteral("Device info copied to clipboard");
}

QString AppLocalizationsEn::captureTimeCopied() const
{
    return QStringLiteral("Capture time copied to clipboard");
}

QString AppLocalizationsEn::applyToAllFiles() const
{
    return QStringLiteral("Apply to all files");
}

QString AppLocalizationsEn::outputLocation() const
{
    return QStringLiteral("Output Location");
}

QString AppLocalizationsEn::readingOutputSettings() const
{
    return QStringLiteral("Reading output directory settings…");
}

QString AppLocalizationsEn::outputDirectoryCopied() const
{
    return QStringLiteral("Output directory copied to clipboard");
}

QString AppLocalizationsEn::processingSpeed() const
{
    return QStringLiteral("Processing speed");
}

QString AppLocalizationsEn::concurrencyHint() const
{
    return QStringLiteral(
        "Select a concurrency level based on performance. Higher values use more CPU/memory.");
}

QString AppLocalizationsEn::processingButton() const
{
    return QStringLiteral("Processing…");
}

QString AppLocalizationsEn::readingFilesButton() const
{
    return QStringLiteral("Reading files…");
}

QString AppLocalizationsEn::startConversion() const
{
    return QStringLiteral("Start conversion");
}

QString AppLocalizationsEn::stopProcessing() const
{
    return QStringLiteral("Stop");
}

QString AppLocalizationsEn::statusConverting() const
{
    return QStringLiteral("Converting");
}

QString AppLocalizationsEn::statusWriting() const
{
    return QStringLiteral("Writing");
}

QString AppLocalizationsEn::statusDone() const
{
    return QStringLiteral("Done");
}

QString AppLocalizationsEn::statusFailed() const
{
    return QStringLiteral("Failed");
}

QString AppLocalizationsEn::statusSkipped() const
{
    return QStringLiteral("Skipped");
}

QString AppLocalizationsEn::statusQueued() const
{
    return QStringLiteral("Queued");
}

QString AppLocalizationsEn::copyText() const
{
    return QStringLiteral("Copy");
}

QString AppLocalizationsEn::removeFile() const
{
    return QStringLiteral("Remove");
}

QString AppLocalizationsEn::searchBrandOrModel() const
{
    return QStringLiteral("Search brand or model");
}

QString AppLocalizationsEn::favorites() const
{
    return QStringLiteral("Favorites");
}

QString AppLocalizationsEn::selectedCamera(const QString& brand, const QString& model) const
{
    return QStringLiteral("Selected: ") + brand + u' ' + model;
}

QString AppLocalizationsEn::noFavoriteCameras() const
{
    return QStringLiteral("No favorite cameras");
}

QString AppLocalizationsEn::selectBrandFirst() const
{
    return QStringLiteral("Please select a brand first");
}

QString AppLocalizationsEn::cancel() const
{
    return QStringLiteral("Cancel");
}

QString AppLocalizationsEn::confirmSelection() const
{
    return QStringLiteral("Confirm Selection");
}

QString AppLocalizationsEn::clearSearch() const
{
    return QStringLiteral("Clear search");
}

QString AppLocalizationsEn::inFavorites() const
{
    return QStringLiteral("In favorites");
}

QString AppLocalizationsEn::notInFavorites() const
{
    return QStringLiteral("Not in favorites");
}

QString AppLocalizationsEn::brandsList() const
{
    return QStringLiteral("Brands");
}

QString AppLocalizationsEn::modelsList() const
{
    return QStringLiteral("Models");
}

QString AppLocalizationsEn::downloadDngConverter() const
{
    return QStringLiteral("Download DNG Converter");
}

QString AppLocalizationsEn::redetect() const
{
    return QStringLiteral("Re-detect");
}

QString AppLocalizationsEn::detecting() const
{
    return QStringLiteral("Detecting…");
}

QString AppLocalizationsEn::selectPath() const
{
    return QStringLiteral("Select Path");
}

QString AppLocalizationsEn::notNow() const
{
    return QStringLiteral("Not now");
}

QString AppLocalizationsEn::stillNotDetected() const
{
    return QStringLiteral(
        "Still not detected. Please ensure it is installed or try selecting the path.");
}

QString AppLocalizationsEn::selectedPathInvalid() const
{
    return QStringLiteral("Selected path invalid or not detected. Please select the .app or its "
                          "executable and retry.");
}

QString AppLocalizationsEn::information() const
{
    return QStringLiteral("Information");
}

QString AppLocalizationsEn::converterNote() const
{
    return QStringLiteral("Note: This app does not bundle third-party executables. If Adobe DNG "
                          "Converter is not detected, click “Download DNG Converter” for "
                          "official/mirror links, or manually select its installation path.");
}

QString AppLocalizationsEn::goToSettings() const
{
    return QStringLiteral("Go to Settings");
}

QString AppLocalizationsEn::gotIt() const
{
    return QStringLiteral("Got it");
}

QString AppLocalizationsEn::noLinkConfigured() const
{
    return QStringLiteral("No link configured");
}

QString AppLocalizationsEn::openLink() const
{
    return QStringLiteral("Open");
}

QString AppLocalizationsEn::linkCopied() const
{
    return QStringLiteral("Link copied to clipboard");
}

QString AppLocalizationsEn::statusAvailable() const
{
    return QStringLiteral("Available");
}

QString AppLocalizationsEn::statusNotDetected() const
{
    return QStringLiteral("Not detected");
}

QString AppLocalizationsEn::statusUnknown() const
{
    return QStringLiteral("Unknown");
}

QString AppLocalizationsEn::sameAsSourceDirectory() const
{
    return QStringLiteral("Same as source directory");
}

QString AppLocalizationsEn::customDirectory() const
{
    return QStringLiteral("Custom directory");
}

QString AppLocalizationsEn::currentModeSource() const
{
    return QStringLiteral("Current mode: same as source directory");
}

QString AppLocalizationsEn::selectDirectory() const
{
    return QStringLiteral("Select Directory");
}

QString AppLocalizationsEn::detectionStatusUnknown() const
{
    return QStringLiteral("Detection status unknown, please retry later.");
}

QString AppLocalizationsEn::pathSetDetected() const
{
    return QStringLiteral("Path set successfully, Adobe DNG Converter detected");
}

QString AppLocalizationsEn::outputDirectoryUpdated() const
{
    return QStringLiteral("Output directory updated");
}

QString AppLocalizationsEn::aboutTitle() const
{
    return QStringLiteral("About Velto Studio");
}

QString AppLocalizationsEn::loadingVersion() const
{
    return QStringLiteral("Loading version…");
}

QString AppLocalizationsEn::aboutDescription() const
{
    return QStringLiteral(
        "Modify RAW EXIF camera model so ACR/Lightroom applies target camera profiles. Supports "
        "batch; outputs as _modified.dng without changing shooting parameters.");
}

QString AppLocalizationsEn::dependencyNote() const
{
    return QStringLiteral("Dependency: Non-DNG files require Adobe DNG Converter to convert to "
                          "DNG. When not installed, only DNG files are supported; installation "
                          "path can be set on the Settings page.");
}

QString AppLocalizationsEn::supportAndSponsorship() const
{
    return QStringLiteral("Support & Sponsorship");
}

QString AppLocalizationsEn::sponsorshipCaption() const
{
    return QStringLiteral("Buy me a milk tea or a drumstick");
}

QString AppLocalizationsEn::promoLumenNotesDescription() const
{
    return QStringLiteral("Notes for every shoot: light, settings and places, on your phone.");
}

QString AppLocalizationsEn::promoFrameKitDescription() const
{
    return QStringLiteral("Crops, borders and aspect ratios for sharing photos, in the browser.");
}

QString AppLocalizationsEn::promoTrailLogDescription() const
{
    return QStringLiteral("Maps your photo walks from the GPS tags of your pictures.");
}

QString AppLocalizationsEn::socialMedia() const
{
    return QStringLiteral("Social Media");
}

QString AppLocalizationsEn::qrCodeNotFound() const
{
    return QStringLiteral("QR code not found");
}

QString AppLocalizationsEn::platformXiaohongshu() const
{
    return QStringLiteral("Xiaohongshu");
}

QString AppLocalizationsEn::platformJike() const
{
    return QStringLiteral("Jike");
}

QString AppLocalizationsEn::platformBlog() const
{
    return QStringLiteral("Blog");
}

QString AppLocalizationsEn::itemsSkipped(int count) const
{
    return count == 1
               ? QStringLiteral("Skipped 1 item that is not a RAW or DNG photo")
               : QStringLiteral("Skipped %1 items that are not RAW or DNG photos").arg(count);
}

QString AppLocalizationsEn::statusStopped() const
{
    return QStringLiteral("Stopped");
}

QString AppLocalizationsEn::notReadable() const
{
    return QStringLiteral("Not readable");
}

QString AppLocalizationsEn::plannedOutput(const QString& path) const
{
    return QStringLiteral("Output: %1").arg(path);
}

QString AppLocalizationsEn::runFinishedSummary(int done, int failed, int skipped) const
{
    return QStringLiteral("Finished: %1 done, %2 failed, %3 skipped")
        .arg(done)
        .arg(failed)
        .arg(skipped);
}

QString AppLocalizationsEn::runStoppedSummary(int done, int failed, int skipped) const
{
    return QStringLiteral("Stopped: %1 done, %2 failed, %3 skipped")
        .arg(done)
        .arg(failed)
        .arg(skipped);
}

QString AppLocalizationsEn::showOutputs() const
{
    return QStringLiteral("Show outputs");
}

QString AppLocalizationsEn::retryFailed() const
{
    return QStringLiteral("Retry failed");
}

QString AppLocalizationsEn::dismissSummary() const
{
    return QStringLiteral("Dismiss");
}

QString AppLocalizationsEn::showInFolder() const
{
    return QStringLiteral("Show in folder");
}

QString AppLocalizationsEn::existingOutputsTitle() const
{
    return QStringLiteral("Outputs already exist");
}

QString AppLocalizationsEn::existingOutputsText(int count) const
{
    return QStringLiteral("%1 of the outputs this run would write exist already and may hold your "
                          "edits. What should happen to them?")
        .arg(count);
}

QString AppLocalizationsEn::skipThem() const
{
    return QStringLiteral("Skip them");
}

QString AppLocalizationsEn::replaceThem() const
{
    return QStringLiteral("Replace them");
}

QString AppLocalizationsEn::keepBoth() const
{
    return QStringLiteral("Keep both");
}

QString AppLocalizationsEn::converterMissingTitle() const
{
    return QStringLiteral("Adobe DNG Converter not found");
}

QString AppLocalizationsEn::converterMissingText(int rawCount, int dngCount) const
{
    return QStringLiteral("%1 RAW files need Adobe DNG Converter to become DNG files. The %2 DNG "
                          "files can be processed without it.")
        .arg(rawCount)
        .arg(dngCount);
}

QString AppLocalizationsEn::processDngOnly() const
{
    return QStringLiteral("Process the DNG files");
}

QString AppLocalizationsEn::getConverter() const
{
    return QStringLiteral("Get the converter…");
}

QString AppLocalizationsEn::statusCopied() const
{
    return QStringLiteral("Status copied");
}

} // namespace velto

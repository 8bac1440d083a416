#pragma once

#include "l10n/app_localizations.h"

namespace velto {

class AppLocalizationsEn : public AppLocalizations {
public:
    QString appTitle() const override;

    QString versionLabel(const QString& version) const override;
    QString pathLabel(const QString& path) const override;
    QString currentDirectoryLabel(const QString& directory) const override;
    QString dngDetectFailed(const QString& error) const override;
    QString dngSetPathFailed(const QString& error) const override;
    QString selectDirectoryFailed(const QString& error) const override;
    QString openLinkFailed(const QString& error) const override;
    QString selectedFilesCountLabel(int count) const override;
    QString cameraDialogTitleForFile(const QString& fileName) const override;
    QString favoriteAddedBanner(const QString& brand, const QString& model) const override;
    QString favoriteRemovedBanner(const QString& brand, const QString& model) const override;
    QString itemsSkipped(int count) const override;

    QString languageSectionTitle() const override;
    QString languageSystemDefault() const override;
    QString languageChinese() const override;
    QString languageTraditionalChinese() const override;
    QString languageEnglish() const override;
    QString noFileSelected() const override;
    QString dngConverterNotDetected() const override;
    QString operationFailedRetry() const override;
    QString cameraDialogTitleAllFiles() const override;
    QString cannotOpenLink() const override;
    QString dngConverterDetected() const override;
    QString navCameraProfileMatching() const override;
    QString navSettings() const override;
    QString navSupport() const override;
    QString navFeedback() const override;
    QString navAbout() const override;
    QString fileSelectionTitle() const override;
    QString fileSelectionSubtitle() const override;
    QString selectPhotosButton() const override;
    QString supportedFormatsHeading() const override;
    QString supportedFormatsText() const override;
    QString featureDescriptionHeading() const override;
    QString featureDescriptionText() const override;
    QString myOtherApps() const override;
    QString qrScanCaption() const override;
    QString imageLoadFailed() const override;
    QString bannerClose() const override;
    QString promoLumenNotesName() const override;
    QString promoFrameKitName() const override;
    QString promoTrailLogName() const override;
    QString dngInstallExplanation() const override;

    QString loadingProgress(int loaded, int total) const override;
    QString clearSelected() const override;
    QString addMoreFiles() const override;
    QString columnIndex() const override;
    QString columnFileName() const override;
    QString columnSize() const override;
    QString columnDevice() const override;
    QString columnCapturedAt() const override;
    QString columnCameraModel() const override;
    QString columnActions() const override;
    QString loading() const override;
    QString selectModel() const override;
    QString fileNameCopied() const override;
    QString deviceInfoCopied() const override;
    QString captureTimeCopied() const override;
    QString applyToAllFiles() const override;
    QString outputLocation() const override;
    QString readingOutputSettings() const override;
    QString outputDirectoryCopied() const override;
    QString processingSpeed() const override;
    QString concurrencyHint() const override;
    QString processingButton() const override;
    QString readingFilesButton() const override;
    QString startConversion() const override;
    QString stopProcessing() const override;
    QString statusConverting() const override;
    QString statusWriting() const override;
    QString statusDone() const override;
    QString statusFailed() const override;
    QString statusSkipped() const override;
    QString statusQueued() const override;
    QString copyText() const override;
    QString removeFile() const override;
    QString statusCopied() const override;
    QString statusStopped() const override;
    QString notReadable() const override;
    QString plannedOutput(const QString& path) const override;
    QString runFinishedSummary(int done, int failed, int skipped) const override;
    QString runStoppedSummary(int done, int failed, int skipped) const override;
    QString showOutputs() const override;
    QString retryFailed() const override;
    QString dismissSummary() const override;
    QString showInFolder() const override;
    QString existingOutputsTitle() const override;
    QString existingOutputsText(int count) const override;
    QString skipThem() const override;
    QString replaceThem() const override;
    QString keepBoth() const override;
    QString converterMissingTitle() const override;
    QString converterMissingText(int rawCount, int dngCount) const override;
    QString processDngOnly() const override;
    QString getConverter() const override;

    QString searchBrandOrModel() const override;
    QString favorites() const override;
    QString selectedCamera(const QString& brand, const QString& model) const override;
    QString noFavoriteCameras() const override;
    QString selectBrandFirst() const override;
    QString cancel() const override;
    QString confirmSelection() const override;
    QString clearSearch() const override;
    QString inFavorites() const override;
    QString notInFavorites() const override;
    QString brandsList() const override;
    QString modelsList() const override;

    QString downloadDngConverter() const override;
    QString redetect() const override;
    QString detecting() const override;
    QString selectPath() const override;
    QString notNow() const override;
    QString stillNotDetected() const override;
    QString selectedPathInvalid() const override;
    QString information() const override;
    QString converterNote() const override;
    QString goToSettings() const override;
    QString gotIt() const override;
    QString noLinkConfigured() const override;
    QString openLink() const override;
    QString linkCopied() const override;
    QString statusAvailable() const override;
    QString statusNotDetected() const override;
    QString statusUnknown() const override;
    QString sameAsSourceDirectory() const override;
    QString customDirectory() const override;
    QString currentModeSource() const override;
    QString selectDirectory() const override;
    QString detectionStatusUnknown() const override;
    QString pathSetDetected() const override;
    QString outputDirectoryUpdated() const override;

    QString aboutTitle() const override;
    QString loadingVersion() const override;
    QString aboutDescription() const override;
    QString dependencyNote() const override;
    QString supportAndSponsorship() const override;
    QString sponsorshipCaption() const override;
    QString promoLumenNotesDescription() const override;
    QString promoFrameKitDescription() const override;
    QString promoTrailLogDescription() const override;
    QString socialMedia() const override;
    QString qrCodeNotFound() const override;
    QString platformXiaohongshu() const override;
    QString platformJike() const override;
    QString platformBlog() const override;
};

} // namespace velto

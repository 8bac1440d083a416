#pragma once

#include "l10n/app_locale.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>

class QObject;

namespace velto {

class AppLocalizationsDelegate;

// The message set of one language: one accessor per message. Messages that take values
// return the finished text; values are inserted as they are, unformatted.
class AppLocalizations {
public:
    virtual ~AppLocalizations() = default;

    // The loader the application root installs.
    static const AppLocalizationsDelegate delegate;

    // English, Simplified Chinese, Traditional Chinese; the first is the fallback.
    static const QList<AppLocale>& supportedLocales();

    // The message set of the nearest localization scope above `context` (the object
    // itself or one of its ancestors). Throws std::logic_error outside any scope.
    static const AppLocalizations& of(const QObject* context);

    virtual QString appTitle() const = 0;

    virtual QString versionLabel(const QString& version) const = 0;
    virtual QString pathLabel(const QString& path) const = 0;
    virtual QString currentDirectoryLabel(const QString& directory) const = 0;
    virtual QString dngDetectFailed(const QString& error) const = 0;
    virtual QString dngSetPathFailed(const QString& error) const = 0;
    virtual QString selectDirectoryFailed(const QString& error) const = 0;
    virtual QString openLinkFailed(const QString& error) const = 0;
    virtual QString selectedFilesCountLabel(int count) const = 0;
    virtual QString cameraDialogTitleForFile(const QString& fileName) const = 0;
    virtual QString favoriteAddedBanner(const QString& brand, const QString& model) const = 0;
    virtual QString favoriteRemovedBanner(const QString& brand, const QString& model) const = 0;
    virtual QString itemsSkipped(int count) const = 0;

    // Language choice.
    virtual QString languageSectionTitle() const = 0;
    virtual QString languageSystemDefault() const = 0;
    virtual QString languageChinese() const = 0;
    virtual QString languageTraditionalChinese() const = 0;
    virtual QString languageEnglish() const = 0;
    virtual QString noFileSelected() const = 0;
    virtual QString dngConverterNotDetected() const = 0;
    virtual QString operationFailedRetry() const = 0;
    virtual QString cameraDialogTitleAllFiles() const = 0;
    virtual QString cannotOpenLink() const = 0;
    virtual QString dngConverterDetected() const = 0;
    virtual QString navCameraProfileMatching() const = 0;
    virtual QString navSettings() const = 0;
    virtual QString navSupport() const = 0;
    virtual QString navFeedback() const = 0;
    virtual QString navAbout() const = 0;
    virtual QString fileSelectionTitle() const = 0;
    virtual QString fileSelectionSubtitle() const = 0;
    virtual QString selectPhotosButton() const = 0;
    virtual QString supportedFormatsHeading() const = 0;
    virtual QString supportedFormatsText() const = 0;
    virtual QString featureDescriptionHeading() const = 0;
    virtual QString featureDescriptionText() const = 0;
    virtual QString myOtherApps() const = 0;
    virtual QString qrScanCaption() const = 0;
    virtual QString imageLoadFailed() const = 0;
    virtual QString bannerClose() const = 0;
    virtual QString promoLumenNotesName() const = 0;
    virtual QString promoFrameKitName() const = 0;
    virtual QString promoTrailLogName() const = 0;
    virtual QString dngInstallExplanation() const = 0;

    // The file table: header, columns, cells and control bar.
    virtual QString loadingProgress(int loaded, int total) const = 0;
    virtual QString clearSelected() const = 0;
    virtual QString addMoreFiles() const = 0;
    virtual QString columnIndex() const = 0;
    virtual QString columnFileName() const = 0;
    virtual QString columnSize() const = 0;
    virtual QString columnDevice() const = 0;
    virtual QString columnCapturedAt() const = 0;
    virtual QString columnCameraModel() const = 0;
    virtual QString columnActions() const = 0;
    virtual QString loading() const = 0;
    virtual QString selectModel() const = 0;
    virtual QString fileNameCopied() const = 0;
    virtual QString deviceInfoCopied() const = 0;
    virtual QString captureTimeCopied() const = 0;
    virtual QString applyToAllFiles() const = 0;
    virtual QString outputLocation() const = 0;
    virtual QString readingOutputSettings() const = 0;
    virtual QString outputDirectoryCopied() const = 0;
    virtual QString processingSpeed() const = 0;
    virtual QString concurrencyHint() const = 0;
    virtual QString processingButton() const = 0;
    virtual QString readingFilesButton() const = 0;
    virtual QString startConversion() const = 0;
    virtual QString stopProcessing() const = 0;
    virtual QString statusConverting() const = 0;
    virtual QString statusWriting() const = 0;
    virtual QString statusDone() const = 0;
    virtual QString statusFailed() const = 0;
    virtual QString statusSkipped() const = 0;
    virtual QString statusQueued() const = 0;
    virtual QString copyText() const = 0;
    virtual QString removeFile() const = 0;
    virtual QString statusCopied() const = 0;
    virtual QString statusStopped() const = 0;
    virtual QString notReadable() const = 0;
    virtual QString plannedOutput(const QString& path) const = 0;
    virtual QString runFinishedSummary(int done, int failed, int skipped) const = 0;
    virtual QString runStoppedSummary(int done, int failed, int skipped) const = 0;
    virtual QString showOutputs() const = 0;
    virtual QString retryFailed() const = 0;
    virtual QString dismissSummary() const = 0;
    virtual QString showInFolder() const = 0;
    virtual QString existingOutputsTitle() const = 0;
    virtual QString existingOutputsText(int count) const = 0;
    virtual QString skipThem() const = 0;
    virtual QString replaceThem() const = 0;
    virtual QString keepBoth() const = 0;
    virtual QString converterMissingTitle() const = 0;
    virtual QString converterMissingText(int rawCount, int dngCount) const = 0;
    virtual QString processDngOnly() const = 0;
    virtual QString getConverter() const = 0;

    // The camera selection dialog.
    virtual QString searchBrandOrModel() const = 0;
    virtual QString favorites() const = 0;
    virtual QString selectedCamera(const QString& brand, const QString& model) const = 0;
    virtual QString noFavoriteCameras() const = 0;
    virtual QString selectBrandFirst() const = 0;
    virtual QString cancel() const = 0;
    virtual QString confirmSelection() const = 0;
    virtual QString clearSearch() const = 0;
    virtual QString inFavorites() const = 0;
    virtual QString notInFavorites() const = 0;
    virtual QString brandsList() const = 0;
    virtual QString modelsList() const = 0;

    // The converter dialogs and the settings page.
    virtual QString downloadDngConverter() const = 0;
    virtual QString redetect() const = 0;
    virtual QString detecting() const = 0;
    virtual QString selectPath() const = 0;
    virtual QString notNow() const = 0;
    virtual QString stillNotDetected() const = 0;
    virtual QString selectedPathInvalid() const = 0;
    virtual QString information() const = 0;
    virtual QString converterNote() const = 0;
    virtual QString goToSettings() const = 0;
    virtual QString gotIt() const = 0;
    virtual QString noLinkConfigured() const = 0;
    virtual QString openLink() const = 0;
    virtual QString linkCopied() const = 0;
    virtual QString statusAvailable() const = 0;
    virtual QString statusNotDetected() const = 0;
    virtual QString statusUnknown() const = 0;
    virtual QString sameAsSourceDirectory() const = 0;
    virtual QString customDirectory() const = 0;
    virtual QString currentModeSource() const = 0;
    virtual QString selectDirectory() const = 0;
    virtual QString detectionStatusUnknown() const = 0;
    virtual QString pathSetDetected() const = 0;
    virtual QString outputDirectoryUpdated() const = 0;

    // The about, support and feedback pages.
    virtual QString aboutTitle() const = 0;
    virtual QString loadingVersion() const = 0;
    virtual QString aboutDescription() const = 0;
    virtual QString dependencyNote() const = 0;
    virtual QString supportAndSponsorship() const = 0;
    virtual QString sponsorshipCaption() const = 0;
    virtual QString promoLumenNotesDescription() const = 0;
    virtual QString promoFrameKitDescription() const = 0;
    virtual QString promoTrailLogDescription() const = 0;
    virtual QString socialMedia() const = 0;
    virtual QString qrCodeNotFound() const = 0;
    virtual QString platformXiaohongshu() const = 0;
    virtual QString platformJike() const = 0;
    virtual QString platformBlog() const = 0;
};

// The message set of the language shown now, asked for each time a text is made, so that a
// change of language reaches logic that outlives it.
using CurrentLocalizations = std::function<const AppLocalizations&()>;

// English: the message set of logic that runs without a window.
const AppLocalizations& englishLocalizations();

class UnsupportedLocaleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A fresh message set for `locale`; throws UnsupportedLocaleError for a language other
// than English or Chinese. Only the script "Hant" selects Traditional Chinese.
std::unique_ptr<AppLocalizations> lookupAppLocalizations(const AppLocale& locale);

class AppLocalizationsDelegate {
public:
    // True for English and Chinese, whatever the script or region.
    bool isSupported(const AppLocale& locale) const;
    // Loading never waits: the texts are compiled in.
    std::unique_ptr<AppLocalizations> load(const AppLocale& locale) const;
    // Replacing the delegate never forces a reload.
    bool shouldReload(const AppLocalizationsDelegate& old) const;
};

} // namespace velto

#pragma once

#include "l10n/app_locale.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>

class QObject;
class QTranslator;

namespace velto {

class AppLocalizationsDelegate;

// The message set of one language: one accessor per message, whose English text is the
// source text and whose translations live in Qt's translation files (l10n/translations/
// velto_*.ts, compiled into the program). Messages that take values return the finished
// text; values are inserted as they are, unformatted; counts pick the plural form.
class AppLocalizations {
public:
    // The texts of `locale` through `translator` (none: the English source texts).
    AppLocalizations(AppLocale locale, std::unique_ptr<QTranslator> translator);
    ~AppLocalizations();
    AppLocalizations(const AppLocalizations&) = delete;
    AppLocalizations& operator=(const AppLocalizations&) = delete;

    const AppLocale& locale() const { return m_locale; }

    // The loader the application root installs.
    static const AppLocalizationsDelegate delegate;

    // English, Simplified Chinese, Traditional Chinese; the first is the fallback.
    static const QList<AppLocale>& supportedLocales();

    // The message set of the nearest localization scope above `context` (the object
    // itself or one of its ancestors). Throws std::logic_error outside any scope.
    static const AppLocalizations& of(const QObject* context);

    QString appTitle() const;

    QString versionLabel(const QString& version) const;
    QString pathLabel(const QString& path) const;
    QString currentDirectoryLabel(const QString& directory) const;
    QString dngDetectFailed(const QString& error) const;
    QString dngSetPathFailed(const QString& error) const;
    QString selectDirectoryFailed(const QString& error) const;
    QString openLinkFailed(const QString& error) const;
    QString selectedFilesCountLabel(int count) const;
    QString cameraDialogTitleForFile(const QString& fileName) const;
    QString favoriteAddedBanner(const QString& brand, const QString& model) const;
    QString favoriteRemovedBanner(const QString& brand, const QString& model) const;
    QString itemsSkipped(int count) const;

    // Language choice.
    QString languageSectionTitle() const;
    QString languageSystemDefault() const;
    QString languageChinese() const;
    QString languageTraditionalChinese() const;
    QString languageEnglish() const;
    QString noFileSelected() const;
    QString dngConverterNotDetected() const;
    QString operationFailedRetry() const;
    QString cameraDialogTitleAllFiles() const;
    QString cannotOpenLink() const;
    QString dngConverterDetected() const;
    QString navCameraProfileMatching() const;
    QString navSettings() const;
    QString navSupport() const;
    QString navFeedback() const;
    QString navAbout() const;
    QString fileSelectionTitle() const;
    QString fileSelectionSubtitle() const;
    QString selectPhotosButton() const;
    QString supportedFormatsHeading() const;
    QString supportedFormatsText() const;
    QString featureDescriptionHeading() const;
    QString featureDescriptionText() const;
    QString myOtherApps() const;
    QString qrScanCaption() const;
    QString imageLoadFailed() const;
    QString bannerClose() const;
    QString promoLumenNotesName() const;
    QString promoFrameKitName() const;
    QString promoTrailLogName() const;
    QString dngInstallExplanation() const;

    // The file table: header, columns, cells and control bar.
    QString loadingProgress(int loaded, int total) const;
    QString clearSelected() const;
    QString addMoreFiles() const;
    QString columnIndex() const;
    QString columnFileName() const;
    QString columnSize() const;
    QString columnDevice() const;
    QString columnCapturedAt() const;
    QString columnCameraModel() const;
    QString columnActions() const;
    QString loading() const;
    QString selectModel() const;
    QString fileNameCopied() const;
    QString deviceInfoCopied() const;
    QString captureTimeCopied() const;
    QString applyToAllFiles() const;
    QString outputLocation() const;
    QString readingOutputSettings() const;
    QString outputDirectoryCopied() const;
    QString processingSpeed() const;
    QString concurrencyHint() const;
    QString processingButton() const;
    QString readingFilesButton() const;
    QString startConversion() const;
    QString stopProcessing() const;
    QString statusConverting() const;
    QString statusWriting() const;
    QString statusDone() const;
    QString statusFailed() const;
    QString statusSkipped() const;
    QString statusQueued() const;
    QString copyText() const;
    QString removeFile() const;
    QString rewrittenFrom(const QString& camera) const;
    QString recentCameras() const;
    QString noCameraMatches(const QString& query) const;
    QString withShortcut(const QString& label, const QString& keys) const;
    QString stopRunTitle() const;
    QString stopRunText() const;
    QString keepRunning() const;
    QString besideEachPhoto() const;
    QString startNeedsCameras(int count) const;
    QString addToFavoritesWithKey(const QString& keys) const;
    QString removeFromFavoritesWithKey(const QString& keys) const;
    QString setGlobalCameraFirst() const;
    QString appliedGlobalToAll(const QString& brand, const QString& model) const;
    QString selectedPathNotAProgram() const;
    QString chooseCameraForEveryFile() const;
    QString runStarting(int count) const;
    QString runFailed(const QString& error) const;
    QString pickFilesFailed(const QString& error) const;
    QString downloadGuideTitle() const;
    QString officialLink() const;
    QString mirrorLink() const;
    QString adobeDngConverterPage() const;
    QString close() const;
    QString feedbackTitle() const;
    QString emailHeading() const;
    QString photographyGroup() const;
    QString productFeedbackGroup() const;
    QString sendEmail() const;
    QString emailCopied() const;
    QString clearDirectory() const;
    QString statusCopied() const;
    QString statusStopped() const;
    QString notReadable() const;
    QString plannedOutput(const QString& path) const;
    QString runFinishedSummary(int done, int failed, int skipped) const;
    QString runStoppedSummary(int done, int failed, int skipped) const;
    QString showOutputs() const;
    QString retryFailed() const;
    QString dismissSummary() const;
    QString showInFolder() const;
    QString existingOutputsTitle() const;
    QString existingOutputsText(int count) const;
    QString skipThem() const;
    QString replaceThem() const;
    QString keepBoth() const;
    QString converterMissingTitle() const;
    QString converterMissingText(int rawCount, int dngCount) const;
    QString processDngOnly() const;
    QString getConverter() const;

    // The camera selection dialog.
    QString searchBrandOrModel() const;
    QString favorites() const;
    QString selectedCamera(const QString& brand, const QString& model) const;
    QString noFavoriteCameras() const;
    QString selectBrandFirst() const;
    QString cancel() const;
    QString confirmSelection() const;
    QString clearSearch() const;
    QString inFavorites() const;
    QString notInFavorites() const;
    QString brandsList() const;
    QString modelsList() const;

    // The converter dialogs and the settings page.
    QString downloadDngConverter() const;
    QString redetect() const;
    QString detecting() const;
    QString selectPath() const;
    QString notNow() const;
    QString stillNotDetected() const;
    QString selectedPathInvalid() const;
    QString information() const;
    QString converterNote() const;
    QString goToSettings() const;
    QString gotIt() const;
    QString noLinkConfigured() const;
    QString openLink() const;
    QString linkCopied() const;
    QString statusAvailable() const;
    QString statusNotDetected() const;
    QString statusUnknown() const;
    QString sameAsSourceDirectory() const;
    QString customDirectory() const;
    QString currentModeSource() const;
    QString selectDirectory() const;
    QString detectionStatusUnknown() const;
    QString pathSetDetected() const;
    QString outputDirectoryUpdated() const;

    // The about, support and feedback pages.
    QString aboutTitle() const;
    QString loadingVersion() const;
    QString aboutDescription() const;
    QString dependencyNote() const;
    QString supportAndSponsorship() const;
    QString sponsorshipCaption() const;
    QString promoLumenNotesDescription() const;
    QString promoFrameKitDescription() const;
    QString promoTrailLogDescription() const;
    QString socialMedia() const;
    QString qrCodeNotFound() const;
    QString platformXiaohongshu() const;
    QString platformJike() const;
    QString platformBlog() const;

private:
    // A message as the translation files know it: its English source and its key.
    struct Message {
        const char* source;
        const char* key;
    };
    // The message in this language; with a count, the plural form for it, "%n" replaced.
    QString text(Message message, int count = -1) const;

    AppLocale m_locale;
    std::unique_ptr<QTranslator> m_translator;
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

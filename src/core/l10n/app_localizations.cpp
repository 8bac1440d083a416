#include "l10n/app_localizations.h"

#include "l10n/localization_scope.h"

#include <QTranslator>

namespace velto {

const AppLocalizationsDelegate AppLocalizations::delegate;

const QList<AppLocale>& AppLocalizations::supportedLocales()
{
    static const QList<AppLocale> locales{
        AppLocale(QStringLiteral("en")),
        AppLocale(QStringLiteral("zh")),
        AppLocale(QStringLiteral("zh"), QStringLiteral("Hant")),
    };
    return locales;
}

const AppLocalizations& AppLocalizations::of(const QObject* context)
{
    return LocalizationScope::of(context).localizations();
}

namespace {

// The compiled translation file of a supported locale, in the program's resources. English
// has one too: its source texts are final, but its plurals ("1 file", "2 files") are forms.
//
// Why a translator of its own per message set, asked with QT_TRANSLATE_NOOP3 texts, rather
// than tr() through the application's installed translators: several languages live at
// once (the window's, English for logs and the command line, every language in the
// tests), and each message carries its function's name as its key, so two messages that
// read alike in English can differ in Chinese. The source texts stay in the code for
// lupdate, as tr() would have them.
std::unique_ptr<QTranslator> translatorFor(const AppLocale& locale)
{
    const QString& language = locale.languageCode();
    QString name = QStringLiteral("velto_en");
    if (language == u"zh")
        name = locale.scriptCode() == u"Hant" ? QStringLiteral("velto_zh_TW")
                                              : QStringLiteral("velto_zh_CN");
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, QStringLiteral(":/i18n")))
        return nullptr; // the source texts, English, rather than nothing
    return translator;
}

} // namespace

AppLocalizations::AppLocalizations(AppLocale locale, std::unique_ptr<QTranslator> translator)
    : m_locale(std::move(locale)), m_translator(std::move(translator))
{}

AppLocalizations::~AppLocalizations() = default;

QString AppLocalizations::text(Message message, int count) const
{
    QString translated;
    if (m_translator)
        translated =
            m_translator->translate("AppLocalizations", message.source, message.key, count);
    if (translated.isEmpty())
        translated = QString::fromUtf8(message.source);
    if (count >= 0)
        translated.replace(QStringLiteral("%n"), QString::number(count));
    return translated;
}

const AppLocalizations& englishLocalizations()
{
    static const AppLocalizations english(AppLocale(QStringLiteral("en")),
                                          translatorFor(AppLocale(QStringLiteral("en"))));
    return english;
}

std::unique_ptr<AppLocalizations> lookupAppLocalizations(const AppLocale& locale)
{
    const QString& language = locale.languageCode();
    if (language != u"en" && language != u"zh") {
        throw UnsupportedLocaleError(
            QStringLiteral("The application's localizations delegate cannot load the unsupported "
                           "locale \"%1\"")
                .arg(locale.toString())
                .toStdString());
    }
    return std::make_unique<AppLocalizations>(locale, translatorFor(locale));
}

bool AppLocalizationsDelegate::isSupported(const AppLocale& locale) const
{
    return locale.languageCode() == u"en" || locale.languageCode() == u"zh";
}

std::unique_ptr<AppLocalizations> AppLocalizationsDelegate::load(const AppLocale& locale) const
{
    return lookupAppLocalizations(locale);
}

bool AppLocalizationsDelegate::shouldReload(const AppLocalizationsDelegate&) const
{
    return false;
}

QString AppLocalizations::appTitle() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "EXIF Editor", "appTitle"));
}

QString AppLocalizations::versionLabel(const QString& version) const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Version: %1", "versionLabel")).arg(version);
}

QString AppLocalizations::pathLabel(const QString& path) const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Path: %1", "pathLabel")).arg(path);
}

QString AppLocalizations::currentDirectoryLabel(const QString& directory) const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Current directory: %1",
                                   "currentDirectoryLabel"))
        .arg(directory);
}

QString AppLocalizations::dngDetectFailed(const QString& error) const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Detection failed: %1", "dngDetectFailed"))
        .arg(error);
}

QString AppLocalizations::dngSetPathFailed(const QString& error) const
{
    return text(
               QT_TRANSLATE_NOOP3("AppLocalizations", "Failed to set path: %1", "dngSetPathFailed"))
        .arg(error);
}

QString AppLocalizations::selectDirectoryFailed(const QString& error) const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Failed to select directory: %1",
                                   "selectDirectoryFailed"))
        .arg(error);
}

QString AppLocalizations::openLinkFailed(const QString& error) const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Open link failed: %1", "openLinkFailed"))
        .arg(error);
}

QString AppLocalizations::selectedFilesCountLabel(int count) const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Selected files (%1)",
                                   "selectedFilesCountLabel"))
        .arg(QString::number(count));
}

QString AppLocalizations::cameraDialogTitleForFile(const QString& fileName) const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Select camera model for file\nFile: %1",
                                   "cameraDialogTitleForFile"))
        .arg(fileName);
}

QString AppLocalizations::favoriteAddedBanner(const QString& brand, const QString& model) const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Added to favorites %1 %2",
                                   "favoriteAddedBanner"))
        .arg(brand, model);
}

QString AppLocalizations::favoriteRemovedBanner(const QString& brand, const QString& model) const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Removed from favorites %1 %2",
                                   "favoriteRemovedBanner"))
        .arg(brand, model);
}

QString AppLocalizations::itemsSkipped(int count) const
{
    return text(QT_TRANSLATE_N_NOOP3("AppLocalizations",
                                     "Skipped %n item(s) that are not RAW or DNG photos",
                                     "itemsSkipped"),
                count);
}

QString AppLocalizations::languageSectionTitle() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Language", "languageSectionTitle"));
}

QString AppLocalizations::languageSystemDefault() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "System Default", "languageSystemDefault"));
}

QString AppLocalizations::languageChinese() const
{
    // In its own script in every language, so that it can be found again.
    return QStringLiteral("简体中文");
}

QString AppLocalizations::languageTraditionalChinese() const
{
    // In its own script in every language, so that it can be found again.
    return QStringLiteral("繁體中文");
}

QString AppLocalizations::languageEnglish() const
{
    // In its own script in every language, so that it can be found again.
    return QStringLiteral("English");
}

QString AppLocalizations::noFileSelected() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "No file selected", "noFileSelected"));
}

QString AppLocalizations::dngConverterNotDetected() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "DNG Converter Not Detected",
                                   "dngConverterNotDetected"));
}

QString AppLocalizations::operationFailedRetry() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Operation failed, please try again",
                                   "operationFailedRetry"));
}

QString AppLocalizations::cameraDialogTitleAllFiles() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Select camera brand and model",
                                   "cameraDialogTitleAllFiles"));
}

QString AppLocalizations::cannotOpenLink() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Cannot open link", "cannotOpenLink"));
}

QString AppLocalizations::dngConverterDetected() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Adobe DNG Converter detected",
                                   "dngConverterDetected"));
}

QString AppLocalizations::navCameraProfileMatching() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Camera Profile Matching",
                                   "navCameraProfileMatching"));
}

QString AppLocalizations::navSettings() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Settings", "navSettings"));
}

QString AppLocalizations::navSupport() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Support & Sponsorship", "navSupport"));
}

QString AppLocalizations::navFeedback() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Feedback", "navFeedback"));
}

QString AppLocalizations::navAbout() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "About", "navAbout"));
}

QString AppLocalizations::fileSelectionTitle() const
{
    return text(
        QT_TRANSLATE_NOOP3("AppLocalizations", "Camera Profile Matching", "fileSelectionTitle"));
}

QString AppLocalizations::fileSelectionSubtitle() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations",
                                   "Modify EXIF camera info to get target camera color profiles",
                                   "fileSelectionSubtitle"));
}

QString AppLocalizations::selectPhotosButton() const
{
    return text(
        QT_TRANSLATE_NOOP3("AppLocalizations", "Select Photos (RAW/DNG)", "selectPhotosButton"));
}

QString AppLocalizations::supportedFormatsHeading() const
{
    return text(
        QT_TRANSLATE_NOOP3("AppLocalizations", "Supported Formats", "supportedFormatsHeading"));
}

QString AppLocalizations::supportedFormatsText() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations",
                                   "Supports common camera RAW formats (e.g., CR2/CR3, NEF, RAF, "
                                   "ARW, ORF, RW2). Non-DNG files require Adobe DNG Converter to "
                                   "convert to DNG before processing. Output is _modified.dng.",
                                   "supportedFormatsText"));
}

QString AppLocalizations::featureDescriptionHeading() const
{
    return text(
        QT_TRANSLATE_NOOP3("AppLocalizations", "Feature Description", "featureDescriptionHeading"));
}

QString AppLocalizations::featureDescriptionText() const
{
    return text(QT_TRANSLATE_NOOP3(
        "AppLocalizations",
        "Modifies the RAW EXIF camera model so ACR/Lightroom applies target camera profiles; "
        "supports batch processing without changing shooting parameters.",
        "featureDescriptionText"));
}

QString AppLocalizations::myOtherApps() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "My Other Apps", "myOtherApps"));
}

QString AppLocalizations::qrScanCaption() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Scan the QR code to download the app",
                                   "qrScanCaption"));
}

QString AppLocalizations::imageLoadFailed() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Image failed to load", "imageLoadFailed"));
}

QString AppLocalizations::bannerClose() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Close", "bannerClose"));
}

QString AppLocalizations::promoLumenNotesName() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Lumen Notes", "promoLumenNotesName"));
}

QString AppLocalizations::promoFrameKitName() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Frame Kit", "promoFrameKitName"));
}

QString AppLocalizations::promoTrailLogName() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Trail Log", "promoTrailLogName"));
}

QString AppLocalizations::dngInstallExplanation() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations",
                                   "Please install or select the path to Adobe DNG Converter to "
                                   "process non-DNG files. You can click “Download DNG Converter” "
                                   "for installation options or specify the path in Settings.",
                                   "dngInstallExplanation"));
}

QString AppLocalizations::loadingProgress(int loaded, int total) const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Loading… %1/%2", "loadingProgress"))
        .arg(QString::number(loaded), QString::number(total));
}

QString AppLocalizations::clearSelected() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Clear selected", "clearSelected"));
}

QString AppLocalizations::addMoreFiles() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Add more files", "addMoreFiles"));
}

QString AppLocalizations::columnIndex() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Index", "columnIndex"));
}

QString AppLocalizations::columnFileName() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "File Name", "columnFileName"));
}

QString AppLocalizations::columnSize() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Size", "columnSize"));
}

QString AppLocalizations::columnDevice() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Device", "columnDevice"));
}

QString AppLocalizations::columnCapturedAt() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Captured At", "columnCapturedAt"));
}

QString AppLocalizations::columnCameraModel() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Camera Model", "columnCameraModel"));
}

QString AppLocalizations::columnActions() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Actions", "columnActions"));
}

QString AppLocalizations::loading() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Loading…", "loading"));
}

QString AppLocalizations::selectModel() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Select Model", "selectModel"));
}

QString AppLocalizations::fileNameCopied() const
{
    return text(
        QT_TRANSLATE_NOOP3("AppLocalizations", "File name copied to clipboard", "fileNameCopied"));
}

QString AppLocalizations::deviceInfoCopied() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Device info copied to clipboard",
                                   "deviceInfoCopied"));
}

QString AppLocalizations::captureTimeCopied() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Capture time copied to clipboard",
                                   "captureTimeCopied"));
}

QString AppLocalizations::applyToAllFiles() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Apply to all files", "applyToAllFiles"));
}

QString AppLocalizations::outputLocation() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Output Location", "outputLocation"));
}

QString AppLocalizations::readingOutputSettings() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Reading output directory settings…",
                                   "readingOutputSettings"));
}

QString AppLocalizations::outputDirectoryCopied() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Output directory copied to clipboard",
                                   "outputDirectoryCopied"));
}

QString AppLocalizations::processingSpeed() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Processing speed", "processingSpeed"));
}

QString AppLocalizations::concurrencyHint() const
{
    return text(QT_TRANSLATE_NOOP3(
        "AppLocalizations",
        "Select a concurrency level based on performance. Higher values use more CPU/memory.",
        "concurrencyHint"));
}

QString AppLocalizations::processingButton() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Processing…", "processingButton"));
}

QString AppLocalizations::readingFilesButton() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Reading files…", "readingFilesButton"));
}

QString AppLocalizations::startConversion() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Start conversion", "startConversion"));
}

QString AppLocalizations::stopProcessing() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Stop", "stopProcessing"));
}

QString AppLocalizations::statusConverting() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Converting", "statusConverting"));
}

QString AppLocalizations::statusWriting() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Writing", "statusWriting"));
}

QString AppLocalizations::statusDone() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Done", "statusDone"));
}

QString AppLocalizations::statusFailed() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Failed", "statusFailed"));
}

QString AppLocalizations::statusSkipped() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Skipped", "statusSkipped"));
}

QString AppLocalizations::statusQueued() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Queued", "statusQueued"));
}

QString AppLocalizations::copyText() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Copy", "copyText"));
}

QString AppLocalizations::removeFile() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Remove", "removeFile"));
}

QString AppLocalizations::statusCopied() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Status copied", "statusCopied"));
}

QString AppLocalizations::statusStopped() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Stopped", "statusStopped"));
}

QString AppLocalizations::notReadable() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Not readable", "notReadable"));
}

QString AppLocalizations::plannedOutput(const QString& path) const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Output: %1", "plannedOutput")).arg(path);
}

QString AppLocalizations::runFinishedSummary(int done, int failed, int skipped) const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Finished: %1 done, %2 failed, %3 skipped",
                                   "runFinishedSummary"))
        .arg(QString::number(done), QString::number(failed), QString::number(skipped));
}

QString AppLocalizations::runStoppedSummary(int done, int failed, int skipped) const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Stopped: %1 done, %2 failed, %3 skipped",
                                   "runStoppedSummary"))
        .arg(QString::number(done), QString::number(failed), QString::number(skipped));
}

QString AppLocalizations::showOutputs() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Show outputs", "showOutputs"));
}

QString AppLocalizations::retryFailed() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Retry failed", "retryFailed"));
}

QString AppLocalizations::dismissSummary() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Dismiss", "dismissSummary"));
}

QString AppLocalizations::showInFolder() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Show in folder", "showInFolder"));
}

QString AppLocalizations::existingOutputsTitle() const
{
    return text(
        QT_TRANSLATE_NOOP3("AppLocalizations", "Outputs already exist", "existingOutputsTitle"));
}

QString AppLocalizations::existingOutputsText(int count) const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations",
                                   "%1 of the outputs this run would write exist already and may "
                                   "hold your edits. What should happen to them?",
                                   "existingOutputsText"))
        .arg(QString::number(count));
}

QString AppLocalizations::skipThem() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Skip them", "skipThem"));
}

QString AppLocalizations::replaceThem() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Replace them", "replaceThem"));
}

QString AppLocalizations::keepBoth() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Keep both", "keepBoth"));
}

QString AppLocalizations::converterMissingTitle() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Adobe DNG Converter not found",
                                   "converterMissingTitle"));
}

QString AppLocalizations::converterMissingText(int rawCount, int dngCount) const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations",
                                   "%1 RAW files need Adobe DNG Converter to become DNG files. The "
                                   "%2 DNG files can be processed without it.",
                                   "converterMissingText"))
        .arg(QString::number(rawCount), QString::number(dngCount));
}

QString AppLocalizations::processDngOnly() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Process the DNG files", "processDngOnly"));
}

QString AppLocalizations::getConverter() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Get the converter…", "getConverter"));
}

QString AppLocalizations::searchBrandOrModel() const
{
    return text(
        QT_TRANSLATE_NOOP3("AppLocalizations", "Search brand or model", "searchBrandOrModel"));
}

QString AppLocalizations::favorites() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Favorites", "favorites"));
}

QString AppLocalizations::selectedCamera(const QString& brand, const QString& model) const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Selected: %1 %2", "selectedCamera"))
        .arg(brand, model);
}

QString AppLocalizations::noFavoriteCameras() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "No favorite cameras", "noFavoriteCameras"));
}

QString AppLocalizations::selectBrandFirst() const
{
    return text(
        QT_TRANSLATE_NOOP3("AppLocalizations", "Please select a brand first", "selectBrandFirst"));
}

QString AppLocalizations::cancel() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Cancel", "cancel"));
}

QString AppLocalizations::confirmSelection() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Confirm Selection", "confirmSelection"));
}

QString AppLocalizations::clearSearch() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Clear search", "clearSearch"));
}

QString AppLocalizations::inFavorites() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "In favorites", "inFavorites"));
}

QString AppLocalizations::notInFavorites() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Not in favorites", "notInFavorites"));
}

QString AppLocalizations::brandsList() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Brands", "brandsList"));
}

QString AppLocalizations::modelsList() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Models", "modelsList"));
}

QString AppLocalizations::downloadDngConverter() const
{
    return text(
        QT_TRANSLATE_NOOP3("AppLocalizations", "Download DNG Converter", "downloadDngConverter"));
}

QString AppLocalizations::redetect() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Re-detect", "redetect"));
}

QString AppLocalizations::detecting() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Detecting…", "detecting"));
}

QString AppLocalizations::selectPath() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Select Path", "selectPath"));
}

QString AppLocalizations::notNow() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Not now", "notNow"));
}

QString AppLocalizations::stillNotDetected() const
{
    return text(QT_TRANSLATE_NOOP3(
        "AppLocalizations",
        "Still not detected. Please ensure it is installed or try selecting the path.",
        "stillNotDetected"));
}

QString AppLocalizations::selectedPathInvalid() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations",
                                   "Selected path invalid or not detected. Please select the .app "
                                   "or its executable and retry.",
                                   "selectedPathInvalid"));
}

QString AppLocalizations::information() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Information", "information"));
}

QString AppLocalizations::converterNote() const
{
    return text(
        QT_TRANSLATE_NOOP3("AppLocalizations",
                           "Note: This app does not bundle third-party executables. If Adobe DNG "
                           "Converter is not detected, click “Download DNG Converter” for "
                           "official/mirror links, or manually select its installation path.",
                           "converterNote"));
}

QString AppLocalizations::goToSettings() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Go to Settings", "goToSettings"));
}

QString AppLocalizations::gotIt() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Got it", "gotIt"));
}

QString AppLocalizations::noLinkConfigured() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "No link configured", "noLinkConfigured"));
}

QString AppLocalizations::openLink() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Open", "openLink"));
}

QString AppLocalizations::linkCopied() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Link copied to clipboard", "linkCopied"));
}

QString AppLocalizations::statusAvailable() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Available", "statusAvailable"));
}

QString AppLocalizations::statusNotDetected() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Not detected", "statusNotDetected"));
}

QString AppLocalizations::statusUnknown() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Unknown", "statusUnknown"));
}

QString AppLocalizations::sameAsSourceDirectory() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Same as source directory",
                                   "sameAsSourceDirectory"));
}

QString AppLocalizations::customDirectory() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Custom directory", "customDirectory"));
}

QString AppLocalizations::currentModeSource() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Current mode: same as source directory",
                                   "currentModeSource"));
}

QString AppLocalizations::selectDirectory() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Select Directory", "selectDirectory"));
}

QString AppLocalizations::detectionStatusUnknown() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations",
                                   "Detection status unknown, please retry later.",
                                   "detectionStatusUnknown"));
}

QString AppLocalizations::pathSetDetected() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations",
                                   "Path set successfully, Adobe DNG Converter detected",
                                   "pathSetDetected"));
}

QString AppLocalizations::outputDirectoryUpdated() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Output directory updated",
                                   "outputDirectoryUpdated"));
}

QString AppLocalizations::aboutTitle() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "About Velto Studio", "aboutTitle"));
}

QString AppLocalizations::loadingVersion() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Loading version…", "loadingVersion"));
}

QString AppLocalizations::aboutDescription() const
{
    return text(QT_TRANSLATE_NOOP3(
        "AppLocalizations",
        "Modify RAW EXIF camera model so ACR/Lightroom applies target camera profiles. Supports "
        "batch; outputs as _modified.dng without changing shooting parameters.",
        "aboutDescription"));
}

QString AppLocalizations::dependencyNote() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations",
                                   "Dependency: Non-DNG files require Adobe DNG Converter to "
                                   "convert to DNG. When not installed, only DNG files are "
                                   "supported; installation path can be set on the Settings page.",
                                   "dependencyNote"));
}

QString AppLocalizations::supportAndSponsorship() const
{
    return text(
        QT_TRANSLATE_NOOP3("AppLocalizations", "Support & Sponsorship", "supportAndSponsorship"));
}

QString AppLocalizations::sponsorshipCaption() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Buy me a milk tea or a drumstick",
                                   "sponsorshipCaption"));
}

QString AppLocalizations::promoLumenNotesDescription() const
{
    return text(QT_TRANSLATE_NOOP3(
        "AppLocalizations", "Notes for every shoot: light, settings and places, on your phone.",
        "promoLumenNotesDescription"));
}

QString AppLocalizations::promoFrameKitDescription() const
{
    return text(QT_TRANSLATE_NOOP3(
        "AppLocalizations", "Crops, borders and aspect ratios for sharing photos, in the browser.",
        "promoFrameKitDescription"));
}

QString AppLocalizations::promoTrailLogDescription() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations",
                                   "Maps your photo walks from the GPS tags of your pictures.",
                                   "promoTrailLogDescription"));
}

QString AppLocalizations::socialMedia() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Social Media", "socialMedia"));
}

QString AppLocalizations::qrCodeNotFound() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "QR code not found", "qrCodeNotFound"));
}

QString AppLocalizations::platformXiaohongshu() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Xiaohongshu", "platformXiaohongshu"));
}

QString AppLocalizations::platformJike() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Jike", "platformJike"));
}

QString AppLocalizations::platformBlog() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Blog", "platformBlog"));
}

QString AppLocalizations::setGlobalCameraFirst() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Choose the camera for all files first",
                                   "setGlobalCameraFirst"));
}

QString AppLocalizations::appliedGlobalToAll(const QString& brand, const QString& model) const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations",
                                   "Applied the camera for all files (%1 %2) to every file",
                                   "appliedGlobalToAll"))
        .arg(brand, model);
}

QString AppLocalizations::selectedPathNotAProgram() const
{
    return text(QT_TRANSLATE_NOOP3(
        "AppLocalizations",
        "The selected path holds no program to run; please choose Adobe DNG Converter.app",
        "selectedPathNotAProgram"));
}

QString AppLocalizations::chooseCameraForEveryFile() const
{
    return text(QT_TRANSLATE_NOOP3(
        "AppLocalizations",
        "Choose a camera brand and model for every file (for all files at once or one by one)",
        "chooseCameraForEveryFile"));
}

QString AppLocalizations::runStarting(int count) const
{
    return text(QT_TRANSLATE_N_NOOP3("AppLocalizations", "Processing %n file(s)…", "runStarting"),
                count);
}

QString AppLocalizations::runFailed(const QString& error) const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Processing failed: %1", "runFailed"))
        .arg(error);
}

QString AppLocalizations::pickFilesFailed(const QString& error) const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Cannot pick files: %1", "pickFilesFailed"))
        .arg(error);
}

QString AppLocalizations::downloadGuideTitle() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Download Adobe DNG Converter",
                                   "downloadGuideTitle"));
}

QString AppLocalizations::officialLink() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Official page", "officialLink"));
}

QString AppLocalizations::mirrorLink() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Baidu Netdisk mirror", "mirrorLink"));
}

QString AppLocalizations::adobeDngConverterPage() const
{
    return text(QT_TRANSLATE_NOOP3(
        "AppLocalizations", "https://helpx.adobe.com/camera-raw/using/adobe-dng-converter.html",
        "adobeDngConverterPage"));
}

QString AppLocalizations::close() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Close", "close"));
}

QString AppLocalizations::feedbackTitle() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Feedback", "feedbackTitle"));
}

QString AppLocalizations::emailHeading() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Email", "emailHeading"));
}

QString AppLocalizations::photographyGroup() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Photography group", "photographyGroup"));
}

QString AppLocalizations::productFeedbackGroup() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Product feedback", "productFeedbackGroup"));
}

QString AppLocalizations::sendEmail() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Send email", "sendEmail"));
}

QString AppLocalizations::emailCopied() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Email address copied", "emailCopied"));
}

QString AppLocalizations::clearDirectory() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Clear", "clearDirectory"));
}

QString AppLocalizations::withShortcut(const QString& label, const QString& keys) const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "%1 (%2)", "withShortcut")).arg(label, keys);
}

QString AppLocalizations::stopRunTitle() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Stop the run?", "stopRunTitle"));
}

QString AppLocalizations::stopRunText() const
{
    return text(QT_TRANSLATE_NOOP3(
        "AppLocalizations",
        "Photos already finished keep their outputs; the others are not processed.",
        "stopRunText"));
}

QString AppLocalizations::keepRunning() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Keep running", "keepRunning"));
}

QString AppLocalizations::besideEachPhoto() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Beside each photo", "besideEachPhoto"));
}

QString AppLocalizations::startNeedsCameras(int count) const
{
    return text(QT_TRANSLATE_N_NOOP3("AppLocalizations",
                                     "Choose a target camera first: %n file(s) have none",
                                     "startNeedsCameras"),
                count);
}

QString AppLocalizations::addToFavoritesWithKey(const QString& keys) const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Add to favorites (%1)",
                                   "addToFavoritesWithKey"))
        .arg(keys);
}

QString AppLocalizations::removeFromFavoritesWithKey(const QString& keys) const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Remove from favorites (%1)",
                                   "removeFromFavoritesWithKey"))
        .arg(keys);
}

QString AppLocalizations::recentCameras() const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Recent", "recentCameras"));
}

QString AppLocalizations::noCameraMatches(const QString& query) const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "No camera matches \"%1\"",
                                   "noCameraMatches"))
        .arg(query);
}

QString AppLocalizations::rewrittenFrom(const QString& camera) const
{
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Rewritten from %1", "rewrittenFrom"))
        .arg(camera);
}

} // namespace velto

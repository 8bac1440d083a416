/*
 * English strings for the application's text. Each parameterised method appends its argument,
 * unformatted and untrimmed, to a fixed prefix. The texts carry no placeholders, so the argument's
 * position is fixed by the concatenation in each method.
 */
#include "l10n/app_localizations_en.h"

namespace velto {

QString AppLocalizationsEn::appTitle() const
{
    return QStringLiteral("EXIF Editor");
}

QString AppLocalizationsEn::versionLabel(const QString& version) const
{
    // The argument is appended as given, so an empty version yields "Version: " with its trailing
    // space.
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
    // The error text follows the prefix unchanged, as in the other failure messages in this class.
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
    // A count of 3 gives "Selected files (3)"; a negative count is printed as it is.
    return QStringLiteral("Selected files (") + QString::number(count) + u')';
}

QString AppLocalizationsEn::cameraDialogTitleForFile(const QString& fileName) const
{
    // The newline puts the file name on a second line of the dialog title.
    return QStringLiteral("Select camera model for file\nFile: ") + fileName;
}

QString AppLocalizationsEn::favoriteAddedBanner(const QString& brand, const QString& model) const
{
    // Brand and model are joined by one space, so with both empty the result ends in two spaces
    // after "favorites".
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

} // namespace velto

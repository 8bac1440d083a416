#pragma once

#include <QString>

// Every key the application keeps in the preference store, each defined once here with
// the value a reader assumes when nothing is stored.
namespace velto::settings {

// Text: "source" (outputs beside each source) or "custom", read as OutputMode: only
// kOutputModeCustom exactly is the custom mode.
inline const QString kOutputLocationMode = QStringLiteral("output_location_mode");
inline const QString kOutputModeSource = QStringLiteral("source");
inline const QString kOutputModeCustom = QStringLiteral("custom");

// Text: absolute directory for outputs in "custom" mode; empty is read as absent.
inline const QString kOutputCustomDirectory = QStringLiteral("output_custom_directory");

// Text: "system", "en", "zh" or "zh_Hant".
inline const QString kLocaleOverride = QStringLiteral("locale_override");
inline const QString kLocaleSystem = QStringLiteral("system");

// Text: the folder the file dialog starts in; set at start to $HOME when absent.
inline const QString kDefaultDirectory = QStringLiteral("default_directory");

// Text: the ExifTool executable last found.
inline const QString kExifToolPath = QStringLiteral("exifToolPath");

// Text: the Adobe DNG Converter executable, and its short version (written, never read).
inline const QString kDngConverterPath = QStringLiteral("dngConverterPath");
inline const QString kDngConverterVersion = QStringLiteral("dngConverterVersion");

// Text: a download mirror of Adobe DNG Converter. We run no mirror of our own, so the
// built-in value is empty and the download guide shows that no link is configured.
inline const QString kDngMirrorBaidu = QStringLiteral("dngMirrorBaidu");
inline const QString kDngMirrorDefault = QString();

// Text list: favourite cameras, each "brand model", in the order they were added.
inline const QString kFavoriteModels = QStringLiteral("favorite_models");

// Text list: the camera for all files last chosen, brand then display model; restored at
// start when the catalogue still lists it.
inline const QString kLastGlobalCamera = QStringLiteral("last_global_camera");

// Text list: the last cameras chosen in the camera dialog, newest first, each
// "brand model" as the favourites are; at most five.
inline const QString kRecentCameras = QStringLiteral("recent_cameras");

// Text: the processing speed last chosen, a number from 1 up to the machine's limit.
inline const QString kProcessingSpeed = QStringLiteral("processing_speed");

} // namespace velto::settings

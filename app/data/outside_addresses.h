#pragma once

#include <QString>

// Every address outside the application, in one place. The promotional ones are reserved
// example addresses: whoever distributes Velto Studio puts their real pages here.
namespace velto::addresses {

inline const QString kLumenNotesStore = QStringLiteral("https://apps.example.com/lumen-notes");
inline const QString kFrameKitSite = QStringLiteral("https://framekit.example.org/");
inline const QString kTrailLogSite = QStringLiteral("https://traillog.example.org/");

// Adobe's own page for DNG Converter (Chinese edition), with its downloads.
inline const QString kDngConverterOfficialPage =
    QStringLiteral("https://helpx.adobe.com/cn/camera-raw/using/adobe-dng-converter.html");

} // namespace velto::addresses

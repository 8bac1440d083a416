#pragma once

#include <QString>

// Every address outside the application, in one place. These are reserved example
// addresses: whoever distributes Velto Studio puts their real pages here.
namespace velto::addresses {

inline const QString kLumenNotesStore = QStringLiteral("https://apps.example.com/lumen-notes");
inline const QString kFrameKitSite = QStringLiteral("https://framekit.example.org/");
inline const QString kTrailLogSite = QStringLiteral("https://traillog.example.org/");

} // namespace velto::addresses

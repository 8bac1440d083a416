#pragma once

#include <QString>

// Every address outside the application, in one place. The promotional ones are reserved
// example addresses: whoever distributes Velto Studio puts their real pages here.
namespace velto::addresses {

inline const QString kLumenNotesStore = QStringLiteral("https://apps.example.com/lumen-notes");
inline const QString kFrameKitSite = QStringLiteral("https://framekit.example.org/");
inline const QString kTrailLogSite = QStringLiteral("https://traillog.example.org/");

// Encoded in the QR images under assets/qr/ (tools/make-qr-images draws them again).
inline const QString kSponsorshipPage = QStringLiteral("https://example.org/velto-studio/sponsor");
inline const QString kPhotographyGroupInvite =
    QStringLiteral("https://example.org/velto-studio/groups/photography");
inline const QString kFeedbackGroupInvite =
    QStringLiteral("https://example.org/velto-studio/groups/feedback");

// The author's profiles and the feedback address.
inline const QString kXiaohongshuProfile =
    QStringLiteral("https://xiaohongshu.example.com/user/velto-studio");
inline const QString kJikeProfile = QStringLiteral("https://jike.example.com/u/velto-studio");
inline const QString kTwitterProfile = QStringLiteral("https://twitter.example.com/veltostudio");
inline const QString kGitHubProfile = QStringLiteral("https://github.example.com/velto-studio");
inline const QString kBlog = QStringLiteral("https://blog.example.org/");
inline const QString kFeedbackEmail = QStringLiteral("feedback@example.com");

} // namespace velto::addresses

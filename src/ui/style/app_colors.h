#pragma once

#include <QColor>

// Every colour of the light theme; nothing outside the theme names a colour of its own.
namespace velto::colors {

inline const QColor kAccent{0x10, 0xB9, 0x81}; // green, the accent throughout
inline const QColor kAccentHover{0x0E, 0xA3, 0x71};
inline const QColor kAccentPressed{0x0B, 0x8A, 0x60};
inline const QColor kOnAccent{0xFF, 0xFF, 0xFF};       // text and icons on the accent
inline const QColor kAccentTint{0x10, 0xB9, 0x81, 26}; // a light wash of the accent

inline const QColor kText{0x0F, 0x17, 0x2A};          // dark slate
inline const QColor kSecondaryText{0x64, 0x74, 0x8B}; // slate grey
inline const QColor kBodyText{0x47, 0x55, 0x69};      // explanations in panels
inline const QColor kMuted{0x94, 0xA3, 0xB8};         // dashed outlines, stand-in icons

inline const QColor kPageBackground{0xFA, 0xFB, 0xFC}; // near white
inline const QColor kSurface{0xFF, 0xFF, 0xFF};        // cards, panels, the sidebar
inline const QColor kBorder{0xE2, 0xE8, 0xF0};
inline const QColor kHover{0xF1, 0xF5, 0xF9};
inline const QColor kPressed = kBorder;
inline const QColor kDisabledFill{0x94, 0xA3, 0xB8, 102};
inline const QColor kDisabledOnAccent{0xFF, 0xFF, 0xFF, 179};

// Banners: the accent of each kind, and the frosted card they sit on.
inline const QColor kSuccess{0x34, 0xC7, 0x59};
inline const QColor kInfo{0x00, 0x7A, 0xFF};
inline const QColor kWarning{0xFF, 0x95, 0x00};
inline const QColor kError{0xFF, 0x3B, 0x30};
inline const QColor kFrosted{0xFF, 0xFF, 0xFF, 179};
inline const QColor kFrostedButton{0xFF, 0xFF, 0xFF, 217};
inline const QColor kCardOutline{0x0F, 0x17, 0x2A, 30};
inline const QColor kShadow{0x0F, 0x17, 0x2A, 50};

// The converter's status on the settings page: found, not found, not known; and the
// error line under it.
inline const QColor kStatusAvailable = kAccent;
inline const QColor kStatusMissing{0xEF, 0x44, 0x44};
inline const QColor kStatusUnknown{0x6B, 0x72, 0x80};
inline const QColor kErrorText = kStatusMissing;
// Addresses shown as links.
inline const QColor kLink{0x25, 0x63, 0xEB};

// Brand marks of the social platforms, each drawn in its one colour; any other link
// gets the grey link glyph.
inline const QColor kXiaohongshu{0xFE, 0x2C, 0x55};
inline const QColor kTwitter{0x00, 0x00, 0x00};
inline const QColor kGitHub{0x18, 0x17, 0x17};
inline const QColor kBlog{0xFF, 0x66, 0x00};
inline const QColor kOtherLink{0x6B, 0x72, 0x80};

// The ring around the control the keyboard is on: a blue that reads on white and on the
// green accent alike.
inline const QColor kFocusRing = kLink;

// A short message at the bottom of the window.
inline const QColor kToast{0x0F, 0x17, 0x2A, 230};

// The dimmed window behind a dialog, and the heart of a favourite camera.
inline const QColor kScrim{0x0F, 0x17, 0x2A, 115};
inline const QColor kFavorite{0xEF, 0x44, 0x44};

} // namespace velto::colors

#pragma once

#include <QColor>

// The colours of the light theme.
namespace velto::colors {

inline const QColor kAccent{0x10, 0xB9, 0x81};         // green, the accent throughout
inline const QColor kText{0x0F, 0x17, 0x2A};           // dark slate
inline const QColor kSecondaryText{0x64, 0x74, 0x8B};  // slate grey
inline const QColor kPageBackground{0xFA, 0xFB, 0xFC}; // near white
inline const QColor kBorder{0xE2, 0xE8, 0xF0};
inline const QColor kDashedBorder{0x94, 0xA3, 0xB8};
inline const QColor kSidebarBackground{0xFF, 0xFF, 0xFF};

} // namespace velto::colors

#pragma once

class QAbstractButton;
class QApplication;

namespace velto {

// The application's one light theme: palette, fonts, the style sheet that also carries
// the two button styles, and a 300 ms tooltip delay.
class AppTheme {
public:
    static void applyLight(QApplication& application);
};

// The two shared button styles.
class AppButtons {
public:
    // Main actions: white on the accent green, radius 8.
    static void primary(QAbstractButton* button);
    // Secondary actions: dark slate on near white, radius 12.
    static void secondary(QAbstractButton* button);
};

} // namespace velto

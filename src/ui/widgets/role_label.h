#pragma once

#include <QLabel>

namespace velto {

// A label styled by the theme's text role (the "textRole" rules of app_theme), wrapping
// its text when asked.
inline QLabel* roleLabel(QWidget* parent, const char* role, bool wrap = false,
                         const QString& text = {})
{
    auto* label = new QLabel(text, parent);
    label->setProperty("textRole", QString::fromLatin1(role));
    label->setWordWrap(wrap);
    return label;
}

} // namespace velto

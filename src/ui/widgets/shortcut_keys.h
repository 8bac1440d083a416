#pragma once

#include "l10n/app_localizations.h"

#include <QKeySequence>

// The window's keyboard shortcuts: one place for the keys that the window listens to and
// that the tooltips of the controls they press name.
namespace velto::shortcut_keys {

inline QKeySequence addPhotos()
{
    return QKeySequence(Qt::CTRL | Qt::Key_O);
}
inline QKeySequence start()
{
    return QKeySequence(Qt::CTRL | Qt::Key_Return);
}
// The same on the keypad's Enter.
inline QKeySequence startOnKeypad()
{
    return QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Enter));
}
inline QKeySequence stop()
{
    return QKeySequence(Qt::Key_Escape);
}
inline QKeySequence settings()
{
    return QKeySequence(Qt::CTRL | Qt::Key_Comma);
}
inline QKeySequence toggleFavorite()
{
    return QKeySequence(Qt::CTRL | Qt::Key_D);
}

// The keys as this platform writes them ("Ctrl+O"; "⌘O" on a Mac).
inline QString text(const QKeySequence& keys)
{
    return keys.toString(QKeySequence::NativeText);
}

// A control's label with its keys, for its tooltip: "Start conversion (Ctrl+Return)".
inline QString labelWithKeys(const AppLocalizations& l10n, const QString& label,
                             const QKeySequence& keys)
{
    return l10n.withShortcut(label, text(keys));
}

} // namespace velto::shortcut_keys

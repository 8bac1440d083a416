#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace velto {

// Names `widget` with `text` and raises an accessibility alert on it, so that a screen
// reader says the text as it appears, wherever the focus is: toasts, banners and the run's
// summary, which a blind user would otherwise never hear of.
void raiseAccessibleAlert(QWidget* widget, const QString& text);

// Every alert raised is also handed to `observer` (none: to the screen reader only). Qt
// passes accessibility events on only while an assistive technology listens, which no
// test machine has; the observer is how a test sees them.
using AccessibleAlertObserver = std::function<void(const QWidget* widget, const QString& text)>;
void observeAccessibleAlerts(AccessibleAlertObserver observer);

} // namespace velto

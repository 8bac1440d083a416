#include "widgets/accessible_alert.h"

#include <QAccessible>
#include <QWidget>

namespace velto {
namespace {

AccessibleAlertObserver& observer()
{
    static AccessibleAlertObserver instance;
    return instance;
}

} // namespace

void raiseAccessibleAlert(QWidget* widget, const QString& text)
{
    widget->setAccessibleName(text);
    QAccessibleEvent alert(widget, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    if (observer())
        observer()(widget, text);
}

void observeAccessibleAlerts(AccessibleAlertObserver next)
{
    observer() = std::move(next);
}

} // namespace velto

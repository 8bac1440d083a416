#pragma once

#include <QString>

namespace velto {

// One sidebar entry.
struct NavigationItem {
    QString icon; // asset name under icons/ui, e.g. "home"
    QString label;
    bool isSelected = false;
    // The entry's tooltip when it has more to say than its label, such as its shortcut;
    // empty: the label, and only when it must be cut.
    QString toolTip;

    friend bool operator==(const NavigationItem&, const NavigationItem&) = default;
};

} // namespace velto

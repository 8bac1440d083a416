#pragma once

#include <QString>

namespace velto {

// One sidebar entry.
struct NavigationItem {
    QString icon; // asset name under icons/ui, e.g. "home"
    QString label;
    bool isSelected = false;

    friend bool operator==(const NavigationItem&, const NavigationItem&) = default;
};

} // namespace velto

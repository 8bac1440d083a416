#pragma once

#include "widgets/navigation_item.h"

#include <QList>
#include <QWidget>

class QVBoxLayout;

namespace velto {

// The fixed left column: logo, the application's name and the navigation entries.
class ModernSidebar : public QWidget {
    Q_OBJECT

public:
    // The narrowest and widest the sidebar is; between them, its longest label decides.
    static constexpr int kWidth = 200;
    static constexpr int kMaximumWidth = 270;
    // What an entry takes around its label: margins, the icon and the gap after it.
    static constexpr int kLabelInsets = 8 + 8 + 12 + 18 + 10 + 8;

    explicit ModernSidebar(QWidget* parent = nullptr);

    void setItems(const QList<NavigationItem>& items);

signals:
    void itemTapped(int index);

private:
    QList<class NavigationButton*> m_buttons;
    QVBoxLayout* m_entries;
};

} // namespace velto

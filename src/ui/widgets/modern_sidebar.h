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
    static constexpr int kWidth = 200;

    explicit ModernSidebar(QWidget* parent = nullptr);

    void setItems(const QList<NavigationItem>& items);

signals:
    void itemTapped(int index);

private:
    QList<class NavigationButton*> m_buttons;
    QVBoxLayout* m_entries;
};

} // namespace velto

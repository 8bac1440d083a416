#pragma once

#include "widgets/layout_button.h"

#include <functional>

class QLabel;
class QMenu;

namespace velto {

// "Processing speed": how many files are converted and written at once. A click opens a
// menu, 100 pixels wide and at most 420 high (scrolling beyond), of every speed the
// machine is offered, with the current one marked; picking one reports it.
class ProcessingSpeedControl : public LayoutButton {
    Q_OBJECT

public:
    // `limit` is the highest speed offered.
    ProcessingSpeedControl(int limit, QWidget* parent = nullptr);

    // The value shown and marked: the chosen one, at most the limit.
    void setValue(int value);
    int shownValue() const { return m_shown; }
    int limit() const { return m_limit; }
    void retranslate();
    // The menu as it opens; for tests.
    QMenu* menu() const { return m_menu; }

signals:
    void valueChosen(int value);

private:
    void openMenu();

    int m_limit;
    int m_shown = 1;
    QLabel* m_title;
    QLabel* m_info;
    QLabel* m_value;
    QMenu* m_menu;
};

} // namespace velto

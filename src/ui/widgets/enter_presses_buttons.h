#pragma once

#include <QObject>

class QWidget;

namespace velto {

// Enter and Return press the focused button anywhere in `window`, as Space does. Qt gives
// Enter to push buttons only inside a QDialog, and to tool buttons and our own painted
// buttons (the sidebar's) never, so a keyboard user would find Enter working on some
// buttons and not on others.
class EnterPressesButtons : public QObject {
public:
    explicit EnterPressesButtons(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
};

} // namespace velto

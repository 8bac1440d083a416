#pragma once

#include <QPointer>
#include <QWidget>

namespace velto {

// One ring around the control that has the keyboard focus, drawn above everything else in
// `window` (dialogs over it included). It shows while the keyboard is in use and hides at
// the next click, as a browser's focus-visible does: a mouse user never sees it, a
// keyboard user always knows where the next key goes. One widget instead of a style rule
// per control, so that custom-painted controls get the same ring and no control changes
// its size when focused.
class FocusRing : public QWidget {
    Q_OBJECT

public:
    explicit FocusRing(QWidget* window);

    // The control the ring is drawn around, if it is shown.
    QWidget* target() const { return isVisible() ? m_target.data() : nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QWidget* focused);
    void place();
    void placeSoon();

    QWidget* m_window;
    QPointer<QWidget> m_target;
    // The target and its parents up to the window: any of them moving (a page scrolled,
    // a dialog centred again) moves the control.
    QList<QPointer<QWidget>> m_watched;
    bool m_keyboardInUse = false;
    bool m_placing = false;
};

} // namespace velto

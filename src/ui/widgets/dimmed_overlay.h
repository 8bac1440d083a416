#pragma once

#include <QPointer>
#include <QWidget>

namespace velto {

// A modal layer over a whole window: it dims what lies behind and shows `content` in its
// middle. The pointer and the keyboard stay within it (Tab cycles through the content's
// controls); a click on the dimmed area or Escape dismisses it. It follows the window's
// size, keeps the content centred as its size changes, and deletes itself, with its
// content, when closed.
class DimmedOverlay : public QWidget {
    Q_OBJECT

public:
    DimmedOverlay(QWidget* window, QWidget* content);

    QWidget* content() const { return m_content; }

signals:
    // The dimmed area was clicked or Escape pressed; the overlay then closes.
    void dismissed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitWindow();
    void dismiss();

    QWidget* m_window;
    QWidget* m_content;
    QPointer<QWidget> m_focusBefore;
};

} // namespace velto

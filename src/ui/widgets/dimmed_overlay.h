#pragma once

#include <QPointer>
#include <QWidget>

namespace velto {

// A modal layer over a whole window: it dims what lies behind and shows `content` in its
// middle. The pointer and the keyboard stay within it (Tab cycles through the content's
// controls); a click on the dimmed area or Escape dismisses it. It follows the window's
// size, keeps the content centred as its size changes, and deletes itself, with its
// content, when closed.
//
// The content is a dialog for a screen reader when marked so (markAsDialog): its role is
// Dialog and its accessible name (the dialog's title) names it; on opening, the focus goes
// to its first control and the dialog's start is announced.
class DimmedOverlay : public QWidget {
    Q_OBJECT

public:
    DimmedOverlay(QWidget* window, QWidget* content);

    // Gives `dialog` the Dialog role; call it before `dialog` is named, as accessible
    // interfaces are made once per widget.
    static void markAsDialog(QWidget* dialog);

    QWidget* content() const { return m_content; }

signals:
    // The dimmed area was clicked or Escape pressed; the overlay then closes.
    void dismissed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitWindow();
    void dismiss();
    // The content's controls that Tab stops at, in order.
    QList<QWidget*> focusChain() const;

    QWidget* m_window;
    QWidget* m_content;
    QPointer<QWidget> m_focusBefore;
};

} // namespace velto

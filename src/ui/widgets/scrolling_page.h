#pragma once

#include <QScrollArea>

class QFrame;
class QVBoxLayout;

namespace velto {

// A section of a page: a white card with a border and rounded corners.
QFrame* sectionCard(QWidget* parent);

// A page whose content is a column centred on the page, at most `maxWidth` pixels wide
// (0: as wide as the page), with margins around it, scrolling vertically when the page is
// short. Each time it is shown it starts at the top.
class ScrollingPage : public QScrollArea {
    Q_OBJECT

public:
    ScrollingPage(int maxWidth, Qt::ScrollBarPolicy verticalScrollBar, QWidget* parent);
    // A scrolling page that fills `page`, which has no layout yet.
    static ScrollingPage* fill(QWidget* page, int maxWidth, Qt::ScrollBarPolicy verticalScrollBar);

    QVBoxLayout* column() const { return m_column; }
    // The column's own widget: its width is the width its content has.
    QWidget* columnWidget() const { return m_columnWidget; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* m_columnWidget;
    QVBoxLayout* m_column;
};

} // namespace velto

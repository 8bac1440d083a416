#pragma once

#include <QWidget>

class QBoxLayout;

namespace velto {

// Widgets side by side, aligned at the top, while the row is at least `sideBySideFrom`
// pixels wide, and one above the other when it is narrower. The owner hears of each
// change of arrangement (before it is laid out) to fit the widgets' widths to it.
// With kWhenTheyFit, the row is side by side from the width its widgets ask for together:
// no text in them is ever cut to keep them in one row, in any language.
class ResponsiveRow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWhenTheyFit = -1;

    ResponsiveRow(int sideBySideFrom, int spacing, QWidget* parent);

    QBoxLayout* boxLayout() const { return m_layout; }
    bool isSideBySide() const { return m_sideBySide; }

signals:
    void arrangementChanged(bool sideBySide);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void arrange();
    // The width from which the widgets are side by side.
    int sideBySideFrom() const;

    int m_sideBySideFrom;
    bool m_sideBySide = false;
    QBoxLayout* m_layout;
};

} // namespace velto

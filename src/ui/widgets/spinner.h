#pragma once

#include <QColor>
#include <QWidget>

class QPainter;
class QTimer;

namespace velto {

// The busy indicator: an arc turning once a second. Painted by the widget below, or by
// anything that draws its own cells with paintSpinner and the shared phase.
void paintSpinner(QPainter& painter, const QRectF& box, const QColor& color);

// Where the arc stands now, from 0 to 1; the same for every spinner, so they turn together.
qreal spinnerPhase();

class Spinner : public QWidget {
    Q_OBJECT

public:
    Spinner(int size, QColor color, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QColor m_color;
    QTimer* m_timer;
};

} // namespace velto

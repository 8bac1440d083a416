#pragma once

#include <QColor>
#include <QObject>
#include <QStringList>

class QAbstractButton;
class QIcon;
class QTimer;

namespace velto {

// The busy indicator in a button's icon place, turning while work runs. The caller sets
// the button's busy text and enabled state; this only draws the icon.
class ButtonSpinner : public QObject {
    Q_OBJECT

public:
    ButtonSpinner(QAbstractButton* button, QColor color);

    // Starts turning; nothing when already turning.
    void start();
    // Stops and puts `idleIcon` in its place.
    void stop(const QIcon& idleIcon);
    bool isActive() const;

private:
    void turn();

    QAbstractButton* m_button;
    QColor m_color;
    QTimer* m_timer;
};

// Makes `button` wide enough for each of `labels` (its idle and busy texts), so that the
// row around it does not shift or cut a label when it turns busy. Call after setting the
// text, again when the language changes.
void reserveWidthForLabels(QAbstractButton* button, const QStringList& labels);

} // namespace velto

#pragma once

#include "widgets/layout_button.h"

class QLabel;
class QMenu;

namespace velto {

class ElidingLabel;

// The language choice: a field 240 wide with a language icon, the chosen entry's label and
// an arrow. A click opens a menu of the four stored values in order (system default,
// Chinese, Traditional Chinese, English), the current one marked; picking one reports it.
// A stored value outside the four shows the system default's label and marks nothing.
class LanguageField : public LayoutButton {
    Q_OBJECT

public:
    // The stored values, in menu order.
    static const QStringList& values();

    explicit LanguageField(QWidget* parent = nullptr);

    void setValue(const QString& value);
    const QString& value() const { return m_value; }
    // The label shown for the current value.
    QString label() const;
    void retranslate();
    QMenu* menu() const { return m_menu; }

signals:
    void valueChosen(const QString& value);

private:
    void openMenu();

    QString m_value;
    ElidingLabel* m_label;
    QMenu* m_menu;
};

} // namespace velto

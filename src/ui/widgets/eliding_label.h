#pragma once

#include <QPainter>
#include <QWidget>

namespace velto {

// One line of text that asks for its whole width but, given less, shows as much as fits
// and an ellipsis; the whole text is its tooltip when cut.
class ElidingLabel : public QWidget {
public:
    explicit ElidingLabel(QWidget* parent = nullptr) : QWidget(parent)
    {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    }

    void setText(const QString& text)
    {
        m_text = text;
        updateGeometry();
        update();
    }
    const QString& text() const { return m_text; }

    QSize sizeHint() const override
    {
        return {fontMetrics().horizontalAdvance(m_text) + 2, fontMetrics().height()};
    }
    QSize minimumSizeHint() const override
    {
        return {std::min(sizeHint().width(), fontMetrics().horizontalAdvance(u'x') * 6),
                fontMetrics().height()};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        const QString shown = fontMetrics().elidedText(m_text, Qt::ElideRight, width());
        painter.drawText(rect(), Qt::AlignVCenter | Qt::AlignLeft, shown);
        setToolTip(shown == m_text ? QString() : m_text);
    }

private:
    QString m_text;
};

} // namespace velto

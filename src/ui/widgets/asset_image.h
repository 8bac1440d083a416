#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;
class QStackedLayout;

namespace velto {

class Spinner;

// `source` scaled to cover `size` logical pixels, its corners rounded by `radius`.
QPixmap roundedImage(const QPixmap& source, QSize size, qreal radius, qreal devicePixelRatio = 2.0);

// An image asset in a box of fixed size, scaled to fit. The asset is loaded on the event
// loop's next turn after the widget is built (so a missing file is noticed each time a page
// or dialog is built); until then the box shows a spinner or the failure text, then the
// image, or the failure text when the asset does not load.
class AssetImage : public QWidget {
    Q_OBJECT

public:
    enum class WhileChecking { spinner, failureText };

    AssetImage(const QString& asset, QSize box, qreal cornerRadius, WhileChecking whileChecking,
               QWidget* parent);

    void setFailureText(const QString& text);

    bool isChecking() const { return m_checking; }
    bool showsImage() const;
    // The text shown now; empty while the spinner or the image shows.
    QString shownText() const;

private:
    void load();

    QString m_asset;
    QSize m_box;
    qreal m_cornerRadius;
    bool m_checking = true;
    QStackedLayout* m_stack;
    Spinner* m_spinner = nullptr;
    QLabel* m_text;
    QLabel* m_image;
};

} // namespace velto

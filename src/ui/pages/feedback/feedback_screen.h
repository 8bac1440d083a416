#pragma once

#include <QWidget>

#include <functional>

class QLabel;

namespace velto {

class AssetImage;
class CardGrid;
class Platform;
class ResponsiveRow;

// The social grid's columns for the width it has: 3 above 900 pixels, 2 above 600, else 1.
int socialGridColumns(int width);

// The feedback page: the two community QR codes (side by side above 600 pixels), the
// author's five profiles in a grid, and the feedback address with buttons to copy it
// (a message at the bottom of the window confirms) or to write a mail. The heading, QR
// labels, e-mail heading, tooltips and copy message are Chinese in every language.
class FeedbackScreen : public QWidget {
    Q_OBJECT

public:
    // `openLink` opens an address and says nothing when it cannot; `parent` must be inside
    // a localization scope.
    FeedbackScreen(Platform& platform, std::function<void(const QString&)> openLink,
                   QWidget* parent);

    void copyEmail();
    void writeEmail();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildQrSection();
    QWidget* buildEmailCard();
    void retranslate();

    Platform& m_platform;
    std::function<void(const QString&)> m_openLink;
    QWidget* m_column;
    ResponsiveRow* m_qrRow;
    QList<QWidget*> m_qrParts;
    QList<AssetImage*> m_qrImages;
    QLabel* m_socialHeading;
    QLabel* m_heading = nullptr;
    QLabel* m_emailHeading = nullptr;
    QList<QLabel*> m_qrCaptions;
    QWidget* m_emailCopy = nullptr;
    QWidget* m_emailSend = nullptr;
    CardGrid* m_socialGrid;
    QWidget* m_emailCard;
};

} // namespace velto

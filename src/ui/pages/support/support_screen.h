#pragma once

#include <QWidget>

#include <functional>

class QLabel;

namespace velto {

class AssetImage;
class ResponsiveRow;

// The support page: the sponsorship card (its QR code opens larger on a click) and the
// maker's other apps, side by side when they have 900 pixels, else one above the other.
class SupportScreen : public QWidget {
    Q_OBJECT

public:
    // `openLink` opens an address and says nothing when it cannot; `parent` must be inside
    // a localization scope.
    SupportScreen(std::function<void(const QString&)> openLink, QWidget* parent);

    // Opens the sponsorship QR code over the window.
    void openSponsorshipQr();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildSponsorshipCard();
    QWidget* buildAppsCard();
    void retranslate();

    std::function<void(const QString&)> m_openLink;
    ResponsiveRow* m_cards;
    QWidget* m_sponsorshipCard;
    QWidget* m_qrTile;
    AssetImage* m_qrImage;
    QLabel* m_sponsorshipHeading;
    QLabel* m_sponsorshipCaption;
    QLabel* m_appsHeading;
};

} // namespace velto

#pragma once

#include "content/promo_data.h"

#include <QFrame>

#include <functional>

class QLabel;
class QToolButton;

namespace velto {

class ElidingLabel;

// The app's icon as a tile with rounded corners, or the apps glyph when it has none or it
// does not load.
QPixmap promoAppIcon(const PromoApp& app, int size);

// What activating an app does: its QR code dialog over `window` when it shows one, else its
// address through `openLink`; nothing when it has neither.
void activatePromoApp(QWidget* window, const PromoApp& app,
                      const std::function<void(const QString&)>& openLink);

// One app in a list: its icon (the apps glyph when it has none or it does not load), name
// over description, and at the right a QR or open-in-new glyph. The whole row and the glyph
// activate the app; a row with neither QR code nor address is not clickable. Compact rows
// keep the name to one line and show name and description whole in a tooltip; wrapping
// rows wrap both.
class PromoAppRow : public QFrame {
    Q_OBJECT

public:
    enum class Text { compact, wrapping };

    // `parent` must be inside a localization scope.
    PromoAppRow(const PromoApp& app, Text text, std::function<void()> onActivate, QWidget* parent);

    bool isClickable() const;
    QString nameText() const;
    QString descriptionText() const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void retranslate();

    PromoApp m_app;
    std::function<void()> m_onActivate;
    ElidingLabel* m_compactName = nullptr;
    QLabel* m_name = nullptr;
    QLabel* m_description;
    QToolButton* m_action = nullptr;
};

} // namespace velto

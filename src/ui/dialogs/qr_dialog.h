#pragma once

class QWidget;

namespace velto {

class DialogCard;
struct PromoApp;

// Shows `app`'s QR code over `window`: its name with a close cross, the image (a spinner
// while it is checked, "Image failed to load" when it does not load) and the caption of
// qrCaption. Returns at once; nothing is shown, and null returned, when the app has no QR
// image.
DialogCard* showQrDialog(QWidget* window, const PromoApp& app);

} // namespace velto

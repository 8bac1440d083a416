#pragma once

#include <QString>

class QWidget;

namespace velto {

// A window-modal dialog showing a QR image with a caption; returns at once. A missing
// image shows "Image failed to load" instead.
void showQrImageDialog(QWidget* parent, const QString& title, const QString& qrAsset);

} // namespace velto

/*
 * Builds a fixed-width, window-modal dialog on the heap with a title row and close button, a
 * 240-pixel image area and a localized caption, then shows it and returns without waiting for it
 * to close.
 */
#include "components/qr_dialog.h"

#include "l10n/app_localizations.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto {

void showQrImageDialog(QWidget* parent, const QString& title, const QString& qrAsset)
{
    const AppLocalizations& l10n = AppLocalizations::of(parent);
    auto* dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("qrDialog"));
    // Nothing keeps the pointer once this function returns, so deletion on close is what frees the
    // dialog and every child widget parented to it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setWindowTitle(title);
    dialog->setFixedWidth(380);

    auto* heading = new QLabel(title, dialog);
    heading->setProperty("textRole", QStringLiteral("dialogTitle"));
    auto* close = new QPushButton(QStringLiteral("✕"), dialog);
    close->setObjectName(QStringLiteral("qrDialogClose"));
    close->setFixedSize(32, 32);
    close->setFlat(true);
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::close);

    auto* image = new QLabel(dialog);
    image->setObjectName(QStringLiteral("qrImage"));
    image->setFixedHeight(240);
    image->setAlignment(Qt::AlignCenter);
    const QPixmap qr(qrAsset);
    // A missing or unreadable resource leaves the pixmap null; the image label then shows the
    // localized failure text in place of a picture.
    if (qr.isNull())
        image->setText(l10n.imageLoadFailed());
    else
        image->setPixmap(qr.scaled(240, 240, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    auto* caption = new QLabel(l10n.qrScanCaption(), dialog);
    caption->setAlignment(Qt::AlignCenter);
    caption->setProperty("textRole", "small");

    auto* header = new QHBoxLayout;
    header->addWidget(heading, 1);
    header->addWidget(close);
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(20, 16, 20, 20);
    layout->setSpacing(12);
    layout->addLayout(header);
    layout->addWidget(image);
    layout->addWidget(caption);
    dialog->open();
}

} // namespace velto

#include "widgets/asset_image.h"

#include "style/app_colors.h"
#include "widgets/spinner.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace velto {

QPixmap roundedImage(const QPixmap& source, QSize size, qreal radius, qreal devicePixelRatio)
{
    QPixmap rounded(size * devicePixelRatio);
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    const QRectF target(QPointF(), QSizeF(rounded.size()));
    clip.addRoundedRect(target, radius * devicePixelRatio, radius * devicePixelRatio);
    painter.setClipPath(clip);
    const QPixmap covering =
        source.scaled(rounded.size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    painter.drawPixmap(QPointF((rounded.width() - covering.width()) / 2.0,
                               (rounded.height() - covering.height()) / 2.0),
                       covering);
    painter.end();
    rounded.setDevicePixelRatio(devicePixelRatio);
    return rounded;
}

AssetImage::AssetImage(const QString& asset, QSize box, qreal cornerRadius,
                       WhileChecking whileChecking, QWidget* parent)
    : QWidget(parent), m_asset(asset), m_box(box), m_cornerRadius(cornerRadius)
{
    setFixedSize(box);
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("assetImageText"));
    m_text->setProperty("textRole", QStringLiteral("small"));
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    m_image = new QLabel(this);
    m_image->setAlignment(Qt::AlignCenter);
    m_stack->addWidget(m_text);
    m_stack->addWidget(m_image);
    if (whileChecking == WhileChecking::spinner) {
        auto* holder = new QWidget(this);
        m_spinner = new Spinner(28, colors::kAccent, holder);
        auto* centre = new QVBoxLayout(holder);
        centre->addWidget(m_spinner, 0, Qt::AlignCenter);
        m_stack->addWidget(holder);
        m_stack->setCurrentWidget(holder);
    }
    QTimer::singleShot(0, this, &AssetImage::load);
}

void AssetImage::setFailureText(const QString& text)
{
    m_text->setText(text);
}

bool AssetImage::showsImage() const
{
    return m_stack->currentWidget() == m_image;
}

QString AssetImage::shownText() const
{
    return m_stack->currentWidget() == m_text ? m_text->text() : QString();
}

void AssetImage::load()
{
    const QPixmap image(m_asset);
    m_checking = false;
    if (image.isNull()) {
        m_stack->setCurrentWidget(m_text);
        return;
    }
    // Fit, not cover: a QR code must keep its quiet zone.
    const QSize fitted = image.size().scaled(m_box, Qt::KeepAspectRatio);
    m_image->setPixmap(roundedImage(image, fitted, m_cornerRadius));
    m_stack->setCurrentWidget(m_image);
}

} // namespace velto

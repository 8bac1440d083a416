#pragma once

#include "platform/clipboard.h"
#include "platform/url_opener.h"
#include "platform/window_geometry.h"

#include <QPointer>
#include <QWidget>

namespace velto {

class QtUrlOpener : public UrlOpener {
public:
    bool openUrl(const QUrl& url) override;
};

class QtClipboard : public Clipboard {
public:
    void setText(const QString& text) override;
};

// The geometry of one top-level widget. Fractional frame values are rounded to whole
// pixels here, the only place where that matters.
class QtWindowGeometry : public WindowGeometry {
public:
    explicit QtWindowGeometry(QWidget* window);

    void setTitle(const QString& title) override;
    void setMinimumSize(const QSizeF& size) override;
    void setMaximumSize(std::optional<QSizeF> size) override;
    WindowInfo windowInfo() override;
    void setFrame(const QRectF& frame) override;

private:
    QWidget& window() const;

    QPointer<QWidget> m_window;
};

} // namespace velto

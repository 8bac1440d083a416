#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

namespace velto {

// What the window knows about where it is shown.
struct WindowInfo {
    // The visible frame (screen minus menu bar, dock or panels) of the window's screen,
    // absent when the window is on no screen.
    std::optional<QRectF> screenVisibleFrame;
};

// Title, size limits and frame of the main window. Values are logical pixels and are
// passed on exactly as given; the implementation decides how to apply fractions.
class WindowGeometry {
public:
    virtual ~WindowGeometry() = default;

    virtual void setTitle(const QString& title) = 0;
    virtual void setMinimumSize(const QSizeF& size) = 0;
    // Absent removes any limit.
    virtual void setMaximumSize(std::optional<QSizeF> size) = 0;
    virtual WindowInfo windowInfo() = 0;
    virtual void setFrame(const QRectF& frame) = 0;
};

} // namespace velto

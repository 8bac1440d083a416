#pragma once

#include "workflow/notice.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>

class QWidget;

namespace velto {

// The floating banner of one window: at most one at a time, centred 8 pixels below the top
// edge, only as large as its card so that clicks beside it reach the page. A new banner
// replaces the shown one at once; a banner's timer removes only that banner.
class TopBannerHost : public QObject {
    Q_OBJECT

public:
    explicit TopBannerHost(QWidget* window);

    // The host of the window that holds `context`; none when it has no host.
    static TopBannerHost* of(const QWidget* context);

    // A zero duration keeps the banner until it is closed or replaced.
    void show(const QString& message, TopBannerVariant variant, std::chrono::milliseconds duration);
    void closeCurrent();

    QWidget* currentBanner() const { return m_current; }
    // How many banner timers have run out, for tests.
    int expiredTimers() const { return m_expiredTimers; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QWidget* m_window;
    QPointer<QWidget> m_current;
    int m_expiredTimers = 0;
};

// Shows `message` in the window of `context`; does nothing when that window has no host.
void showTopBanner(const QWidget* context, const QString& message,
                   TopBannerVariant variant = TopBannerVariant::success,
                   std::chrono::milliseconds duration = kDefaultBannerDuration);

// `text` in at most `lines` lines of `width` pixels, the last cut with an ellipsis.
QString elideToLines(const QString& text, const QFont& font, int width, int lines);

} // namespace velto

#pragma once

#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>

class QTimer;
class QWidget;

namespace velto {

// A tooltip with its own timing: `text()` shows `delay` after the pointer comes to rest on
// `target`, for `duration`, in place of the target's own tooltip. Lives as long as the target.
class HoverToolTip : public QObject {
    Q_OBJECT

public:
    HoverToolTip(QWidget* target, std::function<QString()> text,
                 std::chrono::milliseconds delay = std::chrono::milliseconds(300),
                 std::chrono::milliseconds duration = std::chrono::seconds(4));

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showNow();

    QWidget* m_target;
    std::function<QString()> m_text;
    std::chrono::milliseconds m_duration;
    QTimer* m_delay;
};

} // namespace velto

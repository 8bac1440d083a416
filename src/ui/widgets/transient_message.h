#pragma once

#include <QLabel>

#include <chrono>

class QTimer;

namespace velto {

// A short message in a dark pill centred near the bottom of a window, gone after its time.
// A window shows one at a time: a new message replaces the shown one. It does not take
// the pointer: clicks pass to the page under it.
class TransientMessage : public QLabel {
    Q_OBJECT

public:
    static TransientMessage* show(QWidget* window, const QString& text,
                                  std::chrono::milliseconds duration = std::chrono::seconds(4));

    // The one message `window` shows now; null when none.
    static TransientMessage* current(const QWidget* window);
    // Runs out when the message goes (tests may run it out early).
    QTimer* timer() const { return m_timer; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TransientMessage(QWidget* window, const QString& text, std::chrono::milliseconds duration);
    void place();

    QTimer* m_timer;
};

} // namespace velto

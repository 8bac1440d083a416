#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <functional>

namespace velto {

class Platform;
class RunController;

// A run's progress outside the table: in the window title ("12 / 40 – Velto Studio"), on
// the task bar or dock entry, and as a desktop notification when a run that took longer
// than `notifyAfter` ends while the window is not the active one.
class RunProgressMirror : public QObject {
    Q_OBJECT

public:
    using Text = std::function<QString()>;

    RunProgressMirror(RunController& run, Platform& platform, QWidget& window,
                      Text applicationTitle,
                      std::chrono::milliseconds notifyAfter = std::chrono::seconds(10),
                      QObject* parent = nullptr);

private:
    void showProgress(int finished, int total);
    void showEnd();
    void setTitle(const QString& title);

    RunController& m_run;
    Platform& m_platform;
    QPointer<QWidget> m_window;
    Text m_applicationTitle;
    std::chrono::milliseconds m_notifyAfter;
};

} // namespace velto

#include "app/run_progress_mirror.h"

#include "app/velto_studio_app.h"
#include "platform/logging.h"
#include "platform/platform.h"
#include "workflow/run_controller.h"

namespace velto {

RunProgressMirror::RunProgressMirror(RunController& run, Platform& platform, QWidget& window,
                                     Text applicationTitle, std::chrono::milliseconds notifyAfter,
                                     QObject* parent)
    : QObject(parent), m_run(run), m_platform(platform), m_window(&window),
      m_applicationTitle(std::move(applicationTitle)), m_notifyAfter(notifyAfter)
{
    connect(&run, &RunController::progressChanged, this, &RunProgressMirror::showProgress);
    connect(&run, &RunController::processingChanged, this, [this] {
        if (!m_run.isProcessing())
            showEnd();
    });
}

void RunProgressMirror::showProgress(int finished, int total)
{
    setTitle(QStringLiteral("%1 / %2 – %3").arg(finished).arg(total).arg(kWindowTitle));
    try {
        m_platform.runIndicator().setProgress(total > 0 ? double(finished) / total : 0.0);
    } catch (const std::exception& error) {
        qCDebug(logApp).noquote() << QStringLiteral("No run indicator: ") + errorText(error);
    }
}

void RunProgressMirror::showEnd()
{
    setTitle(kWindowTitle);
    try {
        RunIndicator& indicator = m_platform.runIndicator();
        indicator.setProgress(std::nullopt);
        const std::optional<RunSummary>& summary = m_run.summary();
        const bool elsewhere = !m_window || !m_window->isActiveWindow();
        if (summary && summary->duration > m_notifyAfter && elsewhere)
            indicator.notify(m_applicationTitle(), m_run.summaryText());
    } catch (const std::exception& error) {
        qCDebug(logApp).noquote() << QStringLiteral("No run indicator: ") + errorText(error);
    }
}

void RunProgressMirror::setTitle(const QString& title)
{
    try {
        m_platform.windowGeometry().setTitle(title);
    } catch (const std::exception& error) {
        qCDebug(logApp).noquote() << QStringLiteral("Cannot set the window title: ") +
                                         errorText(error);
    }
}

} // namespace velto

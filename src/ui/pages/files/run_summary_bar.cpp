#include "pages/files/run_summary_bar.h"

#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "style/app_colors.h"
#include "style/app_theme.h"
#include "widgets/accessible_alert.h"
#include "widgets/svg_icon.h"
#include "workflow/run_controller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace velto {

RunSummaryBar::RunSummaryBar(RunController& run, QWidget* parent)
    : QFrame(parent), m_run(run), m_icon(new QLabel(this)), m_text(new QLabel(this)),
      m_showOutputs(new QPushButton(this)), m_retryFailed(new QPushButton(this)),
      m_dismiss(new QPushButton(this))
{
    setObjectName(QStringLiteral("runSummaryBar"));
    m_text->setObjectName(QStringLiteral("runSummaryText"));
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_showOutputs->setObjectName(QStringLiteral("showOutputsButton"));
    m_retryFailed->setObjectName(QStringLiteral("retryFailedButton"));
    m_dismiss->setObjectName(QStringLiteral("dismissSummaryButton"));
    AppButtons::secondary(m_showOutputs);
    AppButtons::secondary(m_retryFailed);
    m_dismiss->setProperty("controlStyle", QStringLiteral("compact"));
    m_dismiss->setIcon(
        QIcon(svgIcon(QStringLiteral(":/assets/icons/ui/close.svg"), 16, colors::kSecondaryText)));
    for (QPushButton* button : {m_showOutputs, m_retryFailed, m_dismiss})
        button->setCursor(Qt::PointingHandCursor);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 8, 8, 8);
    layout->setSpacing(10);
    layout->addWidget(m_icon);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_showOutputs);
    layout->addWidget(m_retryFailed);
    layout->addWidget(m_dismiss);

    connect(m_showOutputs, &QPushButton::clicked, &run, &RunController::showOutputs);
    connect(m_retryFailed, &QPushButton::clicked, &run, [&run] { run.retryFailed(); });
    connect(m_dismiss, &QPushButton::clicked, &run, &RunController::dismissSummary);
    connect(&run, &RunController::summaryChanged, this, &RunSummaryBar::refresh);
    connect(&run, &RunController::processingChanged, this, &RunSummaryBar::refresh);
    connect(&LocalizationScope::of(this), &LocalizationScope::changed, this,
            &RunSummaryBar::refresh);
    refresh();
}

void RunSummaryBar::refresh()
{
    const std::optional<RunSummary>& summary = m_run.summary();
    setVisible(summary.has_value());
    if (!summary)
        return;
    const AppLocalizations& l10n = AppLocalizations::of(this);
    const bool clean = summary->failed == 0 && summary->skipped == 0 && !summary->stopped;
    m_icon->setPixmap(
        svgIcon(QStringLiteral(":/assets/icons/ui/%1.svg").arg(clean ? "success" : "warning"), 18,
                clean ? colors::kAccent : colors::kWarning));
    const QString text = m_run.summaryText();
    if (m_text->text() != text) {
        m_text->setText(text);
        // Said once when it appears or changes, wherever the focus is.
        raiseAccessibleAlert(m_text, text);
    }
    m_showOutputs->setText(l10n.showOutputs());
    m_showOutputs->setVisible(!summary->outputs.isEmpty());
    m_retryFailed->setText(l10n.retryFailed());
    m_retryFailed->setVisible(summary->failed > 0);
    m_retryFailed->setEnabled(!m_run.isProcessing());
    m_dismiss->setAccessibleName(l10n.dismissSummary());
    m_dismiss->setToolTip(l10n.dismissSummary());
}

} // namespace velto

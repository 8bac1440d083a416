#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

namespace velto {

class RunController;

// How the last run ended, under the file table until dismissed: the counts (or that it was
// stopped), "Show outputs" and "Retry failed". Hidden while there is no summary.
class RunSummaryBar : public QFrame {
    Q_OBJECT

public:
    RunSummaryBar(RunController& run, QWidget* parent = nullptr);

private:
    void refresh();

    RunController& m_run;
    QLabel* m_icon;
    QLabel* m_text;
    QPushButton* m_showOutputs;
    QPushButton* m_retryFailed;
    QPushButton* m_dismiss;
};

} // namespace velto

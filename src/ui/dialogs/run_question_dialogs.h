#pragma once

#include "workflow/run_questions.h"

#include <QPointer>
#include <QWidget>

namespace velto {

// A run's questions as dialogs over the window: one window-modal message box each, its
// safe answer the default button, Escape the same as Cancel.
class RunQuestionDialogs : public RunQuestions {
public:
    explicit RunQuestionDialogs(QWidget* window) : m_window(window) {}

    QCoro::Task<std::optional<ExistingOutputs>> askAboutExistingOutputs(int count) override;
    QCoro::Task<ConverterAnswer> askAboutMissingConverter(int rawCount, int dngCount) override;

    // Whether to stop the run that is going; a key pressed by mistake (Escape) must not
    // end it, so the safe answer, going on, is the default.
    QCoro::Task<bool> confirmStop();

private:
    QPointer<QWidget> m_window;
};

} // namespace velto

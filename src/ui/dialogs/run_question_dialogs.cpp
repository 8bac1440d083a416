#include "dialogs/run_question_dialogs.h"

#include "l10n/app_localizations.h"
#include "platform/next_emission.h"

#include <QMessageBox>
#include <QPushButton>

namespace velto {
namespace {

QMessageBox* questionBox(QWidget* window, const char* name, const QString& title,
                         const QString& text)
{
    auto* box = new QMessageBox(window);
    box->setObjectName(QLatin1String(name));
    box->setWindowModality(Qt::WindowModal);
    box->setIcon(QMessageBox::Question);
    box->setWindowTitle(title);
    box->setText(title);
    box->setInformativeText(text);
    return box;
}

QPushButton* addButton(QMessageBox* box, const char* name, const QString& text,
                       QMessageBox::ButtonRole role)
{
    QPushButton* button = box->addButton(text, role);
    button->setObjectName(QLatin1String(name));
    return button;
}

// The button the box was closed with, once it is (none for Escape without one). The box
// goes after the answer; deleted on close, it could go before the answer is read.
QCoro::Task<QAbstractButton*> answerOf(QMessageBox* box)
{
    box->open();
    co_await nextEmission(box, &QDialog::finished);
    QAbstractButton* clicked = box->clickedButton();
    box->deleteLater();
    co_return clicked;
}

} // namespace

QCoro::Task<std::optional<ExistingOutputs>> RunQuestionDialogs::askAboutExistingOutputs(int count)
{
    if (!m_window)
        co_return ExistingOutputs::skip;
    const AppLocalizations& l10n = AppLocalizations::of(m_window);
    QMessageBox* box = questionBox(m_window, "existingOutputsDialog", l10n.existingOutputsTitle(),
                                   l10n.existingOutputsText(count));
    QPushButton* skip = addButton(box, "skipButton", l10n.skipThem(), QMessageBox::AcceptRole);
    QPushButton* replace =
        addButton(box, "replaceButton", l10n.replaceThem(), QMessageBox::DestructiveRole);
    QPushButton* keep = addButton(box, "keepBothButton", l10n.keepBoth(), QMessageBox::AcceptRole);
    QPushButton* cancel = addButton(box, "cancelButton", l10n.cancel(), QMessageBox::RejectRole);
    box->setDefaultButton(skip);
    box->setEscapeButton(cancel);
    const QAbstractButton* answer = co_await answerOf(box);
    if (answer && answer == skip)
        co_return ExistingOutputs::skip;
    if (answer && answer == replace)
        co_return ExistingOutputs::replace;
    if (answer && answer == keep)
        co_return ExistingOutputs::keepBoth;
    co_return std::nullopt;
}

QCoro::Task<RunQuestions::ConverterAnswer>
RunQuestionDialogs::askAboutMissingConverter(int rawCount, int dngCount)
{
    if (!m_window)
        co_return ConverterAnswer::cancel;
    const AppLocalizations& l10n = AppLocalizations::of(m_window);
    QMessageBox* box = questionBox(m_window, "missingConverterDialog", l10n.converterMissingTitle(),
                                   l10n.converterMissingText(rawCount, dngCount));
    QPushButton* dngOnly =
        addButton(box, "processDngOnlyButton", l10n.processDngOnly(), QMessageBox::AcceptRole);
    QPushButton* getConverter =
        addButton(box, "getConverterButton", l10n.getConverter(), QMessageBox::ActionRole);
    QPushButton* cancel = addButton(box, "cancelButton", l10n.cancel(), QMessageBox::RejectRole);
    box->setDefaultButton(dngOnly);
    box->setEscapeButton(cancel);
    const QAbstractButton* answer = co_await answerOf(box);
    if (answer && answer == dngOnly)
        co_return ConverterAnswer::processDngOnly;
    if (answer && answer == getConverter)
        co_return ConverterAnswer::getConverter;
    co_return ConverterAnswer::cancel;
}

QCoro::Task<bool> RunQuestionDialogs::confirmStop()
{
    if (!m_window)
        co_return false;
    const AppLocalizations& l10n = AppLocalizations::of(m_window);
    QMessageBox* box =
        questionBox(m_window, "stopRunDialog", l10n.stopRunTitle(), l10n.stopRunText());
    QPushButton* stop =
        addButton(box, "stopRunButton", l10n.stopProcessing(), QMessageBox::DestructiveRole);
    QPushButton* keepRunning =
        addButton(box, "keepRunningButton", l10n.keepRunning(), QMessageBox::RejectRole);
    box->setDefaultButton(keepRunning);
    box->setEscapeButton(keepRunning);
    const QAbstractButton* answer = co_await answerOf(box);
    co_return answer&& answer == stop;
}

} // namespace velto

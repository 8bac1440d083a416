#pragma once

#include "widgets/dialog_card.h"

#include <chrono>
#include <functional>

#ifndef Q_MOC_RUN
#include <QCoroTask>
#endif

class QLabel;
class QPushButton;

namespace velto {

class ButtonSpinner;
class Workflow;

// The dialog that asks for Adobe DNG Converter: why it is needed, a status line, and
// "Download DNG Converter" (the guide, on top), "Re-detect", "Select Path" and "Not now"
// (which leads to the information dialog). While a re-detection or a path choice runs it
// is busy: "Re-detect" is disabled and shows a spinner with "Detecting…", for at least
// kMinimumDetecting so that an instant detection is still seen. A converter found closes
// it with a banner; otherwise the status line says what to do next.
class DngInstallDialog : public DialogCard {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kMinimumDetecting{600};

    // Opens the dialog over `window` (inside a localization scope) and returns at once.
    // The information dialog that "Not now" leads to offers `goToSettings`.
    static DngInstallDialog* open(QWidget* window, Workflow& workflow,
                                  std::function<void()> goToSettings);

    bool isBusy() const { return m_busy; }
    // The status line; empty while none is shown.
    QString message() const;

    void redetect();
    QCoro::Task<> selectPath();
    // Closes this dialog and opens the information dialog.
    void notNow();

private:
    DngInstallDialog(QWidget* window, Workflow& workflow, std::function<void()> goToSettings);

    void retranslate();
    void setBusy(bool busy);
    void setMessage(const QString& message);
    void finishRedetect();
    // The converter was found: closes with the success banner.
    void closeDetected();

    QWidget* m_window;
    Workflow& m_workflow;
    std::function<void()> m_goToSettings;
    bool m_busy = false;
    QLabel* m_explanation;
    QLabel* m_message;
    QPushButton* m_download;
    QPushButton* m_redetect;
    QPushButton* m_selectPath;
    QPushButton* m_notNow;
    ButtonSpinner* m_spinner;
};

// Opens the short note on why no converter comes with the application, with "Go to
// Settings" (which calls `goToSettings`) and "Got it".
void showConverterInformationDialog(QWidget* window, std::function<void()> goToSettings);

} // namespace velto

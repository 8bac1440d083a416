#pragma once

#include "widgets/dialog_card.h"

#include <chrono>

#ifndef Q_MOC_RUN
#include <QCoroTask>
#endif

class QLabel;
class QPushButton;

namespace velto {

class ButtonSpinner;
class MainScreenState;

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
    static DngInstallDialog* open(QWidget* window, MainScreenState& state);

    bool isBusy() const { return m_busy; }
    // The status line; empty while none is shown.
    QString message() const;

    void redetect();
    QCoro::Task<> selectPath();
    // Closes this dialog and opens the information dialog.
    void notNow();

private:
    DngInstallDialog(QWidget* window, MainScreenState& state);

    void retranslate();
    void setBusy(bool busy);
    void setMessage(const QString& message);
    void finishRedetect();
    // The converter was found: closes with the success banner.
    void closeDetected();

    QWidget* m_window;
    MainScreenState& m_state;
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
// Settings" (which selects the settings page) and "Got it".
void showConverterInformationDialog(QWidget* window, MainScreenState& state);

} // namespace velto

#pragma once

#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;

namespace velto {

class AppSettings;
class Workflow;
class ButtonSpinner;
class FileTableView;
class OutputLocationField;
class Platform;
class ProcessingSpeedControl;
class Spinner;

// The working area of the first page once photos are picked: a card with the header (the
// count, the reading progress, "Clear selected", "Add more files") over the file table,
// and under it the control bar (the camera for all files, "Apply to all files", the
// output location, the processing speed, and the start button, with "Stop" while a run
// is going). It shows the workflow and calls its commands; only the output location reads
// and writes its two settings itself.
class FileProcessingArea : public QWidget {
    Q_OBJECT

public:
    // `parent` must be inside a localization scope.
    FileProcessingArea(Workflow& workflow, AppSettings& settings, Platform& platform,
                       QWidget* parent);

    FileTableView& table() const { return *m_table; }

    // Presses the start button, if it can be pressed.
    void start();

    // Puts `text` on the clipboard, then, if the area is still shown, says so with
    // `message`.
    void copy(const QString& text, const QString& message);

signals:
    // The camera dialog for one row, or (none) for all files.
    void cameraDialogRequested(std::optional<int> row);

private:
    void retranslate();
    void showFileCount();
    void showLoading();
    void showRunState();
    void showGlobalCamera();
    void copyCell(const QModelIndex& index);

    Workflow& m_workflow;
    Platform& m_platform;
    QLabel* m_title;
    Spinner* m_loadingSpinner;
    QLabel* m_loadingText;
    QPushButton* m_clear;
    QPushButton* m_addMore;
    FileTableView* m_table;
    QPushButton* m_globalCamera;
    QPushButton* m_applyToAll;
    OutputLocationField* m_output;
    ProcessingSpeedControl* m_speed;
    QPushButton* m_stop;
    QPushButton* m_start;
    ButtonSpinner* m_startSpinner = nullptr;
};

} // namespace velto

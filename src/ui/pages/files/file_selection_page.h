#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace velto {

class Workflow;

// The empty state of the first page: title, subtitle, the dashed pick box with the
// information panel, and the maker's other apps.
class FileSelectionPage : public QWidget {
    Q_OBJECT

public:
    // `parent` must be inside a localization scope.
    FileSelectionPage(Workflow& workflow, QWidget* parent);

private:
    void retranslate();
    void openApp(int index);

    Workflow& m_workflow;
    QLabel* m_title;
    QLabel* m_subtitle;
    QPushButton* m_pick;
    QLabel* m_formatsHeading;
    QLabel* m_formatsText;
    QLabel* m_featuresHeading;
    QLabel* m_featuresText;
    QLabel* m_appsHeading;
    QList<QLabel*> m_appNames;
};

} // namespace velto

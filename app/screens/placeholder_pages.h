#pragma once

#include "l10n/app_localizations.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace velto {

class MainScreenState;

// A page that exists before its real content: its title in the current language.
class TitlePage : public QWidget {
    Q_OBJECT

public:
    TitlePage(std::function<QString(const AppLocalizations&)> title, QWidget* parent);

private:
    std::function<QString(const AppLocalizations&)> m_title;
    QLabel* m_label;
};

// The first page while files are listed, until the file table exists: their count and names.
class FileListPage : public QWidget {
    Q_OBJECT

public:
    FileListPage(MainScreenState& state, QWidget* parent);

private:
    void render();

    MainScreenState& m_state;
    QLabel* m_heading;
    QLabel* m_names;
};

} // namespace velto

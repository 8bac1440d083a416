#pragma once

#include "l10n/app_localizations.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace velto {

// A page that exists before its real content: its title in the current language.
class TitlePage : public QWidget {
    Q_OBJECT

public:
    TitlePage(std::function<QString(const AppLocalizations&)> title, QWidget* parent);

private:
    std::function<QString(const AppLocalizations&)> m_title;
    QLabel* m_label;
};

} // namespace velto

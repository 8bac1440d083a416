#pragma once

#include "l10n/app_locale.h"

#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;

namespace velto {

class AppSettings;

// The settings page until it is built in full: its title and the language choice.
class PlaceholderPage : public QWidget {
    Q_OBJECT

public:
    // `parent` must be inside a localization scope.
    PlaceholderPage(AppSettings& settings, LocaleChanged onLocaleChanged, QWidget* parent);

private:
    void retranslate();
    void chooseLanguage(int index);

    AppSettings& m_settings;
    LocaleChanged m_onLocaleChanged;
    QString m_languageSetting;
    QLabel* m_title = nullptr;
    QLabel* m_languageTitle = nullptr;
    QComboBox* m_languageCombo = nullptr;
};

} // namespace velto

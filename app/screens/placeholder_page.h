#pragma once

#include "l10n/app_locale.h"
#include "platform/platform.h"

#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;

namespace velto {

// The settings page until it is built in full: its title and the language choice.
class PlaceholderPage : public QWidget {
    Q_OBJECT

public:
    // `parent` must be inside a localization scope.
    PlaceholderPage(Platform& platform, LocaleChanged onLocaleChanged, QWidget* parent);

private:
    void retranslate();
    void chooseLanguage(int index);

    Platform& m_platform;
    LocaleChanged m_onLocaleChanged;
    QString m_languageSetting;
    QLabel* m_title = nullptr;
    QLabel* m_languageTitle = nullptr;
    QComboBox* m_languageCombo = nullptr;
};

} // namespace velto

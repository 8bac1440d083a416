#pragma once

#include "l10n/app_locale.h"
#include "platform/platform.h"

#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;

namespace velto {

using LocaleChanged = std::function<void(std::optional<AppLocale>)>;

// The window's content until the main screen exists: the application's title and the
// language choice, so that a language change can be seen and tried.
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

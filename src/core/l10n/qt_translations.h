#pragma once

#include "l10n/app_locale.h"

#include <QTranslator>

#include <memory>

namespace velto {

// Qt's own texts (standard dialogs and buttons) in the active language, from the
// translation files that Qt ships.
class QtTranslations {
public:
    QtTranslations() = default;
    ~QtTranslations();
    QtTranslations(const QtTranslations&) = delete;
    QtTranslations& operator=(const QtTranslations&) = delete;

    // Replaces the installed translation; English needs none. False when Qt's file for
    // the language could not be loaded (Qt's texts then stay English).
    bool apply(const AppLocale& locale);

private:
    std::unique_ptr<QTranslator> m_translator;
};

} // namespace velto

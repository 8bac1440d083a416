#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

namespace velto {

// A language with an optional script and region, as the system reports preferred
// languages ("zh-Hant-TW") and as the application names its own locales ("zh_Hant").
// The language code is canonical: deprecated codes are mapped to their current ones;
// otherwise it is kept exactly as given.
class AppLocale {
public:
    AppLocale() = default;
    explicit AppLocale(const QString& languageCode, const QString& scriptCode = {},
                       const QString& countryCode = {});

    // Parses a BCP 47 tag or a POSIX-style name; variants and extensions are ignored and
    // the language is lower-cased.
    static AppLocale fromTag(QStringView tag);

    const QString& languageCode() const { return m_languageCode; }
    const QString& scriptCode() const { return m_scriptCode; }
    const QString& countryCode() const { return m_countryCode; }

    // "zh_Hant_TW", "zh", "en_US".
    QString toString() const;

    friend bool operator==(const AppLocale&, const AppLocale&) = default;

private:
    QString m_languageCode;
    QString m_scriptCode;
    QString m_countryCode;
};

// The application root's callback for a language choice; none follows the system.
using LocaleChanged = std::function<void(std::optional<class AppLocale>)>;

} // namespace velto

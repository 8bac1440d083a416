#include "l10n/app_locale.h"

#include <QHash>
#include <QRegularExpression>

namespace velto {
namespace {

QString canonicalLanguage(const QString& code)
{
    // The ISO 639 codes that were withdrawn in favour of new ones.
    static const QHash<QString, QString> replaced{
        {QStringLiteral("in"), QStringLiteral("id")}, {QStringLiteral("iw"), QStringLiteral("he")},
        {QStringLiteral("ji"), QStringLiteral("yi")}, {QStringLiteral("jw"), QStringLiteral("jv")},
        {QStringLiteral("mo"), QStringLiteral("ro")}, {QStringLiteral("tl"), QStringLiteral("fil")},
    };
    return replaced.value(code, code);
}

bool isAlpha(QStringView text)
{
    for (QChar c : text) {
        if (!(c >= u'a' && c <= u'z') && !(c >= u'A' && c <= u'Z'))
            return false;
    }
    return !text.isEmpty();
}

bool isDigits(QStringView text)
{
    for (QChar c : text) {
        if (!c.isDigit())
            return false;
    }
    return !text.isEmpty();
}

} // namespace

AppLocale::AppLocale(const QString& languageCode, const QString& scriptCode,
                     const QString& countryCode)
    : m_languageCode(canonicalLanguage(languageCode)), m_scriptCode(scriptCode),
      m_countryCode(countryCode)
{}

AppLocale AppLocale::fromTag(QStringView tag)
{
    // POSIX names may carry an encoding or modifier: "zh_TW.UTF-8", "sr_RS@latin".
    const qsizetype cut = tag.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    if (cut >= 0)
        tag = tag.left(cut);

    QString language, script, country;
    const auto parts = tag.split(QRegularExpression(QStringLiteral("[-_]")));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QStringView part = parts.at(i);
        if (i == 0) {
            language = part.toString();
        } else if (script.isEmpty() && country.isEmpty() && part.size() == 4 && isAlpha(part)) {
            script = part.left(1).toString().toUpper() + part.mid(1).toString().toLower();
        } else if (country.isEmpty() &&
                   ((part.size() == 2 && isAlpha(part)) || (part.size() == 3 && isDigits(part)))) {
            country = part.toString().toUpper();
        } else {
            break; // variants and extensions play no part here
        }
    }
    return AppLocale(language.toLower(), script, country);
}

QString AppLocale::toString() const
{
    QString name = m_languageCode;
    if (!m_scriptCode.isEmpty())
        name += u'_' + m_scriptCode;
    if (!m_countryCode.isEmpty())
        name += u'_' + m_countryCode;
    return name;
}

} // namespace velto

#include "camera/camera_search.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace velto::camera_search {
namespace {

const QHash<QString, QString>& romanNumerals()
{
    // "i" alone is left out: it is far more often a letter of a name than a numeral.
    static const QHash<QString, QString> numerals{
        {QStringLiteral("ii"), QStringLiteral("2")},   {QStringLiteral("iii"), QStringLiteral("3")},
        {QStringLiteral("iv"), QStringLiteral("4")},   {QStringLiteral("v"), QStringLiteral("5")},
        {QStringLiteral("vi"), QStringLiteral("6")},   {QStringLiteral("vii"), QStringLiteral("7")},
        {QStringLiteral("viii"), QStringLiteral("8")}, {QStringLiteral("ix"), QStringLiteral("9")},
        {QStringLiteral("x"), QStringLiteral("10")},
    };
    return numerals;
}

// A numeral as digits, also with one letter after it ("iiix" of the GR IIIx); none for
// anything else.
std::optional<QString> digitsOf(const QString& token)
{
    const QHash<QString, QString>& numerals = romanNumerals();
    if (const auto found = numerals.constFind(token); found != numerals.cend())
        return *found;
    if (token.size() >= 3) {
        const auto found = numerals.constFind(token.chopped(1));
        if (found != numerals.cend() && token.back().isLetter() && found.key() != u"x")
            return *found + token.back();
    }
    return std::nullopt;
}

bool isNumber(const QString& token)
{
    return !token.isEmpty() &&
           std::all_of(token.begin(), token.end(), [](QChar c) { return c.isDigit(); });
}

QStringList tokensOf(const QString& text)
{
    QString folded = text.toCaseFolded();
    folded.replace(QChar(0x03B1), u'a'); // α, as the Sony bodies are named
    // "E-M1MarkIII" as the camera records it: "Mark" glued to what comes before.
    static const QRegularExpression gluedMark(
        QStringLiteral("(?<=[a-z0-9])mark(?=(?:i{1,3}|iv|vi{0,3}|ix|x|\\d+)(?:[^a-z]|$))"));
    folded.replace(gluedMark, QStringLiteral(" mark "));
    static const QRegularExpression separators(QStringLiteral("[\\s\\-_]+"));
    return folded.split(separators, Qt::SkipEmptyParts);
}

} // namespace

QStringList formsOf(const QString& text)
{
    const QStringList tokens = tokensOf(text);
    // As typed; "Mark" dropped; numerals as digits; "Mark" and a numeral as "m" and digits.
    QString typed, withoutMark, digits, markDigits;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const QString& token = tokens.at(i);
        typed += token;
        // Only after a model's name: the first word is a name ("X-T5", "V"), not a numeral.
        const std::optional<QString> asDigits = i > 0 ? digitsOf(token) : std::nullopt;
        const bool markBeforeNumber = i > 0 && token == u"mark" && i + 1 < tokens.size() &&
                                      (digitsOf(tokens.at(i + 1)) || isNumber(tokens.at(i + 1)));
        if (markBeforeNumber) {
            markDigits += u'm';
            continue;
        }
        withoutMark += token;
        digits += asDigits.value_or(token);
        markDigits += asDigits.value_or(token);
    }
    QStringList forms{typed};
    for (const QString& form : {withoutMark, digits, markDigits}) {
        if (!forms.contains(form))
            forms << form;
    }
    return forms;
}

QList<Match> find(const QString& query)
{
    const QStringList wanted = formsOf(query);
    if (wanted.first().isEmpty())
        return {};
    // Each camera's forms, worked out once.
    static const QList<QStringList> cameraForms = [] {
        QList<QStringList> all;
        for (const CameraDatabase::Camera& camera : CameraDatabase::cameras()) {
            QStringList forms;
            for (const QString& name :
                 {camera.displayName, camera.brand + u' ' + camera.displayName, camera.brand,
                  camera.identity.model, camera.identity.uniqueCameraModel}) {
                for (const QString& form : formsOf(name)) {
                    if (!forms.contains(form))
                        forms << form;
                }
            }
            all << forms;
        }
        return all;
    }();

    const QList<CameraDatabase::Camera>& cameras = CameraDatabase::cameras();
    QList<Match> matches;
    for (qsizetype i = 0; i < cameras.size(); ++i) {
        std::optional<Rank> best;
        for (const QString& form : cameraForms.at(i)) {
            for (const QString& needle : wanted) {
                std::optional<Rank> rank;
                if (form == needle)
                    rank = Rank::exact;
                else if (form.startsWith(needle))
                    rank = Rank::prefix;
                else if (form.contains(needle))
                    rank = Rank::contains;
                if (rank && (!best || *rank < *best))
                    best = rank;
            }
        }
        if (best)
            matches.append({&cameras.at(i), *best});
    }
    std::stable_sort(matches.begin(), matches.end(),
                     [](const Match& a, const Match& b) { return a.rank < b.rank; });
    return matches;
}

} // namespace velto::camera_search

#include "exiftool/exiftool_arguments.h"

#include <QRegularExpression>

namespace velto {
namespace {

// Perl's \s on ExifTool's undecoded bytes: ASCII white space only.
bool isPerlSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v';
}

// What ExifTool makes of a plain argument line.
QString readBackPlainLine(QString line)
{
    qsizetype start = 0;
    while (start < line.size() && isPerlSpace(line.at(start)))
        ++start;
    line.remove(0, start);
    static const QRegularExpression aroundEquals(
        QStringLiteral(R"(^(-[-:A-Za-z0-9_]+#?)[ \t\n\r\f\v]*([-+<]?=) ?)"));
    line.replace(aroundEquals, QStringLiteral("\\1\\2"));
    return line;
}

bool isPlainSafe(const QString& argument)
{
    return !argument.isEmpty() && !argument.startsWith(u'#') && !argument.contains(u'\n') &&
           !argument.contains(u'\r') && readBackPlainLine(argument) == argument;
}

} // namespace

QByteArray encodeExifToolArgument(const QString& argument)
{
    if (argument.contains(QChar(0)))
        throw UnsafeExifToolArgument("ExifTool argument contains a NUL character");
    if (isPlainSafe(argument))
        return argument.toUtf8();
    if (argument.contains(u'$') || argument.contains(u'@')) {
        throw UnsafeExifToolArgument(
            QStringLiteral("Cannot pass this argument to ExifTool unchanged (it needs escaping "
                           "and holds \"$\" or \"@\"): %1")
                .arg(QString(argument)
                         .replace(u'\n', QStringLiteral("\\n"))
                         .replace(u'\r', QStringLiteral("\\r")))
                .toStdString());
    }
    QString escaped;
    escaped.reserve(argument.size() + 8);
    for (QChar c : argument) {
        if (c == u'\\')
            escaped += QStringLiteral("\\\\");
        else if (c == u'\n')
            escaped += QStringLiteral("\\n");
        else if (c == u'\r')
            escaped += QStringLiteral("\\r");
        else
            escaped += c;
    }
    return QByteArrayLiteral("#[CSTR]") + escaped.toUtf8();
}

} // namespace velto

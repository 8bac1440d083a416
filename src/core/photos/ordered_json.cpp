#include "photos/ordered_json.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace velto {
namespace {

// QJsonDocument writes only objects and arrays: wrap the value and strip the brackets.
QByteArray encode(const QJsonValue& value)
{
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

} // namespace

OrderedJsonObject& OrderedJsonObject::insert(const QString& key, const QJsonValue& value)
{
    m_members.append({key, value});
    return *this;
}

QStringList OrderedJsonObject::keys() const
{
    QStringList keys;
    for (const auto& member : m_members)
        keys << member.first;
    return keys;
}

QJsonValue OrderedJsonObject::value(const QString& key) const
{
    for (const auto& member : m_members) {
        if (member.first == key)
            return member.second;
    }
    return QJsonValue::Null;
}

QByteArray OrderedJsonObject::toJson() const
{
    QByteArray text = "{";
    for (qsizetype i = 0; i < m_members.size(); ++i) {
        if (i > 0)
            text += ',';
        text += encode(m_members.at(i).first) + ':' + encode(m_members.at(i).second);
    }
    return text + '}';
}

} // namespace velto

#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace velto {

// A JSON object that keeps its keys in insertion order (QJsonObject sorts them).
class OrderedJsonObject {
public:
    OrderedJsonObject& insert(const QString& key, const QJsonValue& value);

    QStringList keys() const;
    // Null when the key is missing.
    QJsonValue value(const QString& key) const;
    // Compact JSON text with the keys in order.
    QByteArray toJson() const;

private:
    QList<std::pair<QString, QJsonValue>> m_members;
};

} // namespace velto

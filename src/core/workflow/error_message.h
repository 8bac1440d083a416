#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace velto {

// The last failure that has no banner of its own (a pick, a converter detection or a link
// that could not be opened), shown on the settings page under the converter's status
// until something clears it.
class ErrorMessage : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    const std::optional<QString>& text() const { return m_text; }
    void set(std::optional<QString> text);
    void clear() { set(std::nullopt); }

signals:
    void changed();

private:
    std::optional<QString> m_text;
};

} // namespace velto

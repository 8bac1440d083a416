#pragma once

#include <QString>

namespace velto {

class Clipboard {
public:
    virtual ~Clipboard() = default;

    // Puts plain text on the system clipboard; throws std::runtime_error on failure.
    virtual void setText(const QString& text) = 0;
};

} // namespace velto

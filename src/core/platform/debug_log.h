#pragma once

#include <QString>

#include <exception>

namespace velto {

// The developers' console log: one plain line on standard error, never shown to the
// user and never localized. It goes through Qt's message system so that tests can
// capture it with a message handler.
void debugLog(const QString& line);

// A failure's own description, as logs and messages show it.
inline QString errorText(const std::exception& error)
{
    return QString::fromUtf8(error.what());
}

} // namespace velto

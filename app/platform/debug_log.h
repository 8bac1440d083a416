#pragma once

#include <QString>

namespace velto {

// The developers' console log: one plain line on standard error, never shown to the
// user and never localized. It goes through Qt's message system so that tests can
// capture it with a message handler.
void debugLog(const QString& line);

} // namespace velto

#include "platform/debug_log.h"

#include <QDebug>

namespace velto {

void debugLog(const QString& line)
{
    qDebug().noquote() << line;
}

} // namespace velto

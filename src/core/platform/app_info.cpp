#include "platform/app_info.h"

namespace velto {

QString QtAppInfo::version()
{
    return QStringLiteral(VELTO_VERSION);
}

QString QtAppInfo::buildNumber()
{
    return QStringLiteral(VELTO_BUILD_NUMBER);
}

} // namespace velto

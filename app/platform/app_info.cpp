/*
 * The version comes from the application object; the build number is a compile-time string macro.
 */
#include "platform/app_info.h"

#include <QCoreApplication>

namespace velto {

QString QtAppInfo::version()
{
    return QCoreApplication::applicationVersion();
}

QString QtAppInfo::buildNumber()
{
    return QStringLiteral(VELTO_BUILD_NUMBER);
}

} // namespace velto

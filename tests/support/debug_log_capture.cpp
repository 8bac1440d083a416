#include "support/debug_log_capture.h"

#include "platform/logging.h"

#include <QLoggingCategory>

namespace velto::testing {
namespace {

DebugLogCapture* active = nullptr;

} // namespace

DebugLogCapture::DebugLogCapture()
{
    Q_ASSERT(!active);
    active = this;
    m_previous = qInstallMessageHandler(&DebugLogCapture::handle);
    enableDebugLog();
}

DebugLogCapture::~DebugLogCapture()
{
    QLoggingCategory::setFilterRules({});
    qInstallMessageHandler(m_previous);
    active = nullptr;
}

bool DebugLogCapture::contains(const QString& fragment) const
{
    for (const QString& line : m_lines) {
        if (line.contains(fragment))
            return true;
    }
    return false;
}

void DebugLogCapture::handle(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (active)
        active->m_lines << message;
}

} // namespace velto::testing

#include "run/process_status.h"

namespace velto {

FileProgress::FileProgress(FileProcessStatus status, double percent, std::optional<QString> message,
                           std::optional<QString> reason)
    : m_status(status), m_percent(percent), m_message(std::move(message)),
      m_reason(std::move(reason))
{}

const FileProgress& FileProgress::queued()
{
    static const FileProgress report(FileProcessStatus::queued, 0);
    return report;
}

const FileProgress& FileProgress::convertingStarted()
{
    static const FileProgress report(FileProcessStatus::converting, 0);
    return report;
}

const FileProgress& FileProgress::convertingFinished()
{
    static const FileProgress report(FileProcessStatus::converting, 50);
    return report;
}

const FileProgress& FileProgress::writingStarted()
{
    static const FileProgress report(FileProcessStatus::writing, 50);
    return report;
}

const FileProgress& FileProgress::done()
{
    static const FileProgress report(FileProcessStatus::done, 100);
    return report;
}

} // namespace velto

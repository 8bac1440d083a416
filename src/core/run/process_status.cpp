#include "run/process_status.h"

#include "photos/text_form.h"

namespace velto {

QString nameOf(FileProcessingStatus status)
{
    switch (status) {
    case FileProcessingStatus::pending:
        break;
    }
    return QStringLiteral("pending");
}

QString nameOf(FileProcessStatus status)
{
    switch (status) {
    case FileProcessStatus::queued:
        return QStringLiteral("queued");
    case FileProcessStatus::converting:
        return QStringLiteral("converting");
    case FileProcessStatus::writing:
        return QStringLiteral("writing");
    case FileProcessStatus::done:
        return QStringLiteral("done");
    case FileProcessStatus::failed:
        return QStringLiteral("failed");
    case FileProcessStatus::skipped:
        return QStringLiteral("skipped");
    }
    Q_UNREACHABLE();
    return {};
}

QString toString(FileProcessingStatus status)
{
    return QStringLiteral("FileProcessingStatus.") + nameOf(status);
}

QString toString(FileProcessStatus status)
{
    return QStringLiteral("FileProcessStatus.") + nameOf(status);
}

FileProgress::FileProgress(FileProcessStatus status, double percent, std::optional<QString> message)
    : m_status(status), m_percent(percent), m_message(std::move(message))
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

QString FileProgress::toString() const
{
    return QStringLiteral("FileProgress(status: ") + velto::toString(m_status) +
           QStringLiteral(", percent: ") + textform::number(m_percent) +
           QStringLiteral(", message: ") + textform::orNull(m_message) + u')';
}

QString ProcessResult::toString() const
{
    return QStringLiteral("ProcessResult(success: ") + textform::boolean(success) +
           QStringLiteral(", message: ") + message + QStringLiteral(", filePath: ") + filePath +
           QStringLiteral(", outputPath: ") + textform::orNull(outputPath) +
           QStringLiteral(", effectiveBrand: ") + textform::orNull(effectiveBrand) +
           QStringLiteral(", effectiveModel: ") + textform::orNull(effectiveModel) + u')';
}

} // namespace velto

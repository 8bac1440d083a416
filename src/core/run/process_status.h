#pragma once

#include <QString>

#include <optional>

namespace velto {

// The status a file record carries; live progress is kept in FileProgress instead.
enum class FileProcessingStatus { pending };

// The stage of one file during a processing run.
enum class FileProcessStatus { queued, converting, writing, done, failed, skipped };

QString toString(FileProcessingStatus status); // "FileProcessingStatus.pending"
QString toString(FileProcessStatus status);    // "FileProcessStatus.queued"
QString nameOf(FileProcessingStatus status);   // "pending"
QString nameOf(FileProcessStatus status);      // "queued"

// One progress report of one file: its stage, its progress from 0 to 100, and a failure
// text on `failed`.
class FileProgress {
public:
    FileProgress(FileProcessStatus status, double percent,
                 std::optional<QString> message = std::nullopt);
    // Queued at 0 %, for containers that need a default value.
    FileProgress() : FileProgress(FileProcessStatus::queued, 0) {}

    // The reports that carry no text, one shared instance each.
    static const FileProgress& queued();             // queued, 0
    static const FileProgress& convertingStarted();  // converting, 0
    static const FileProgress& convertingFinished(); // converting, 50
    static const FileProgress& writingStarted();     // writing, 50
    static const FileProgress& done();               // done, 100

    FileProcessStatus status() const { return m_status; }
    double percent() const { return m_percent; }
    const std::optional<QString>& message() const { return m_message; }

    // "FileProgress(status: FileProcessStatus.done, percent: 100.0, message: null)"
    QString toString() const;

    friend bool operator==(const FileProgress&, const FileProgress&) = default;

private:
    FileProcessStatus m_status;
    double m_percent;
    std::optional<QString> m_message;
};

// The outcome of one file of a run: the fixed message, where the output went on success,
// and on failure the reason in the words of what failed.
struct ProcessResult {
    // The message of a file a cancelled run did not finish.
    static inline const QString kSkippedMessage = QStringLiteral("已跳过");

    bool isSkipped() const { return !success && message == kSkippedMessage; }

    bool success = false;
    QString message{};
    QString filePath{};
    std::optional<QString> outputPath{};
    std::optional<QString> effectiveBrand{};
    std::optional<QString> effectiveModel{};
    std::optional<QString> reason{};

    // "ProcessResult(success: true, message: 处理完成, filePath: /a.CR3, outputPath: null, ...)"
    QString toString() const;

    friend bool operator==(const ProcessResult&, const ProcessResult&) = default;
};

} // namespace velto

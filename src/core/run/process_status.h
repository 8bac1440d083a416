#pragma once

#include <QString>

#include <optional>

namespace velto {

// The stage of one file during a processing run; the last three are how it ended.
// `cancelled`: the run was stopped before the file was finished. `skipped`: the run left
// the file out on purpose.
enum class FileProcessStatus { queued, converting, writing, done, failed, skipped, cancelled };

// How one file of a run ended.
enum class FileOutcome { done, failed, skipped, cancelled };

// One progress report of one file: its stage, its progress from 0 to 100, and on failure
// the fixed text of the step that failed and the reason in the words of what failed.
class FileProgress {
public:
    FileProgress(FileProcessStatus status, double percent,
                 std::optional<QString> message = std::nullopt,
                 std::optional<QString> reason = std::nullopt);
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
    const std::optional<QString>& reason() const { return m_reason; }

    friend bool operator==(const FileProgress&, const FileProgress&) = default;

private:
    FileProcessStatus m_status;
    double m_percent;
    std::optional<QString> m_message;
    std::optional<QString> m_reason;
};

// The outcome of one file of a run: how it ended, the fixed text of that ending (for the
// command line's JSON), where the output went when done, and otherwise why, in the words of
// what failed.
struct ProcessResult {
    FileOutcome outcome = FileOutcome::failed;
    QString message{};
    QString filePath{};
    std::optional<QString> outputPath{};
    std::optional<QString> reason{};

    bool succeeded() const { return outcome == FileOutcome::done; }

    friend bool operator==(const ProcessResult&, const ProcessResult&) = default;
};

} // namespace velto

#pragma once

#include <QString>

#include <optional>

namespace velto {

// How one step of one file's processing ended: done, or failed with the reason in the words
// of what failed (ExifTool's own error line, the converter's exit status and output), so
// that a person can tell what to do about it.
struct StepOutcome {
    std::optional<QString> failure;

    bool succeeded() const { return !failure; }

    static StepOutcome done() { return {}; }
    static StepOutcome failed(QString reason) { return {std::move(reason)}; }

    friend bool operator==(const StepOutcome&, const StepOutcome&) = default;
};

} // namespace velto

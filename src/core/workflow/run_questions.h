#pragma once

#include "run/processing_run.h"

#include <QCoroTask>

#include <optional>

namespace velto {

// What a run asks the person before it starts, answered by the window's dialogs (and by
// fakes in tests).
class RunQuestions {
public:
    virtual ~RunQuestions() = default;

    // `count` planned outputs exist already: skip those photos, replace the outputs, or
    // keep both; none when the person cancels the run.
    virtual QCoro::Task<std::optional<ExistingOutputs>> askAboutExistingOutputs(int count) = 0;

    // No converter is found for `rawCount` RAW files among `dngCount` DNG files.
    enum class ConverterAnswer { processDngOnly, getConverter, cancel };
    virtual QCoro::Task<ConverterAnswer> askAboutMissingConverter(int rawCount, int dngCount) = 0;
};

} // namespace velto

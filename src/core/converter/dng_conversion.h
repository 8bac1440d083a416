#pragma once

#include "run/run_cancellation.h"
#include "run/step_outcome.h"

#include <QCoroTask>
#include <QString>

#include <optional>

namespace velto {

// Makes the DNG a run tags: a DNG input is copied, any other photo is converted by Adobe
// DNG Converter, found once for the whole run; what the converter wrote must be a DNG.
// Each call reports how it ended and logs each step.
class DngConversion {
public:
    // `converter`: the converter's executable for this run; none when none was found. A
    // converter still running when `cancellation` stops the run is ended.
    explicit DngConversion(std::optional<QString> converter,
                           const RunCancellation* cancellation = nullptr)
        : m_converter(std::move(converter)), m_cancellation(cancellation)
    {}

    // Makes `outputPath` a DNG of `inputPath` (replacing a file there, which the caller
    // owns), creating the output's folder when missing. Never throws: every failure comes
    // back with its reason.
    QCoro::Task<StepOutcome> convertRawToDng(QString inputPath, QString outputPath) const;

private:
    QCoro::Task<StepOutcome> convertToDng(QString inputPath, QString outputPath) const;
    QCoro::Task<StepOutcome> convertUsingAdobeDngConverter(QString inputPath,
                                                           QString outputPath) const;

    std::optional<QString> m_converter;
    const RunCancellation* m_cancellation;
};

} // namespace velto

#pragma once

#include "services/step_outcome.h"

#include <QCoroTask>
#include <QString>

#include <optional>

namespace velto {

// Makes the DNG a run tags: a DNG input is copied, any other photo is converted by Adobe
// DNG Converter, found once for the whole run. Each call reports how it ended and logs
// each step.
class DngConversion {
public:
    // `converter`: the converter's executable for this run; none when none was found.
    explicit DngConversion(std::optional<QString> converter) : m_converter(std::move(converter)) {}

    // Makes `outputPath` a DNG of `inputPath`, creating the output's folder when missing.
    // Never throws: every failure comes back with its reason.
    QCoro::Task<StepOutcome> convertRawToDng(QString inputPath, QString outputPath) const;

private:
    QCoro::Task<StepOutcome> convertToDng(QString inputPath, QString outputPath) const;
    QCoro::Task<StepOutcome> convertUsingAdobeDngConverter(QString inputPath,
                                                           QString outputPath) const;

    std::optional<QString> m_converter;
};

} // namespace velto

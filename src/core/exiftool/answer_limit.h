#pragma once

#include <QtGlobal>

#include <chrono>

namespace velto {

// How long ExifTool may take over one batch before it is taken for hung and ended: a
// minute, and a second more for every 10 MB of the file it works on, so a slow disk or a
// large file never trips it while a process that stopped answering is found.
struct AnswerLimit {
    std::chrono::milliseconds base{std::chrono::minutes(1)};
    std::chrono::milliseconds perMegabyte{100};

    std::chrono::milliseconds forBytes(qint64 bytes) const
    {
        return base + perMegabyte * (std::max<qint64>(bytes, 0) / (1024 * 1024));
    }
};

} // namespace velto

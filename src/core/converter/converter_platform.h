#pragma once

#include <QtGlobal>

namespace velto {

// How Adobe DNG Converter comes on an operating system.
struct ConverterPlatform {
    // The converter is an application bundle, chosen as a folder (macOS); elsewhere it is
    // an executable file (Adobe's own on Windows, a wrapper script on Linux), chosen as a file.
    bool chosenAsBundle = false;
    // Adobe publishes a converter for this system. Where it does not, a missing converter is
    // the normal case (the person works with DNG files), so start-up does not ask for one.
    bool publishedByAdobe = false;

    static constexpr ConverterPlatform current()
    {
#if defined(Q_OS_MACOS)
        return {.chosenAsBundle = true, .publishedByAdobe = true};
#elif defined(Q_OS_WIN)
        return {.chosenAsBundle = false, .publishedByAdobe = true};
#else
        return {.chosenAsBundle = false, .publishedByAdobe = false};
#endif
    }
};

} // namespace velto

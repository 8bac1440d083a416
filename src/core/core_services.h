#pragma once

#include "converter/dng_converter_resolver.h"
#include "exiftool/exiftool_locator.h"
#include "exiftool/exiftool_service.h"
#include "run/file_service.h"
#include "settings/app_settings.h"

namespace velto {

// The application's one set of services over one preference store, wired together: the
// application root and the command line each hold one.
struct CoreServices {
    explicit CoreServices(PreferenceStore& store,
                          ExifToolLocations exifToolLocations = ExifToolLocations::standard(),
                          QString applicationsFolder = QStringLiteral("/Applications"))
        : store(store), settings(store), exifToolLocator(store, std::move(exifToolLocations)),
          dngConverterResolver(store, std::move(applicationsFolder)),
          exifToolService(exifToolLocator), fileService(exifToolService, store)
    {}

    CoreServices(const CoreServices&) = delete;
    CoreServices& operator=(const CoreServices&) = delete;

    PreferenceStore& store;
    AppSettings settings;
    ExifToolLocator exifToolLocator;
    DngConverterResolver dngConverterResolver;
    ExifToolService exifToolService;
    FileService fileService;
};

} // namespace velto

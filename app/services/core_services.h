#pragma once

#include "services/app_settings.h"
#include "services/dng_converter_resolver.h"
#include "services/exiftool_locator.h"
#include "services/exiftool_service.h"
#include "services/file_service.h"

namespace velto {

// The application's one set of services over one preference store, wired together: the
// application root and the command line each hold one.
struct CoreServices {
    explicit CoreServices(PreferenceStore& store,
                          ExifToolLocations exifToolLocations = ExifToolLocations::standard(),
                          QString applicationsFolder = QStringLiteral("/Applications"))
        : store(store), settings(store), exifToolLocator(store, std::move(exifToolLocations)),
          dngConverterResolver(store, std::move(applicationsFolder)),
          exifToolService(exifToolLocator),
          fileService(exifToolService, dngConverterResolver, store)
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

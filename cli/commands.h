#pragma once

#include "core_services.h"

#include <QStringList>

namespace velto::cli {

// Each command takes its own arguments (the first being the command's name) and returns
// the process's exit status. Usage errors are thrown as UsageError.
int runCameras(const QStringList& arguments);
int runRead(CoreServices& services, const QStringList& arguments);
int runProcess(CoreServices& services, PreferenceStore& store, const QStringList& arguments);
int runDetect(CoreServices& services, const QStringList& arguments);

} // namespace velto::cli

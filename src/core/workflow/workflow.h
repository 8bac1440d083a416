#pragma once

#include "l10n/app_localizations.h"
#include "workflow/camera_choice.h"
#include "workflow/converter_status.h"
#include "workflow/error_message.h"
#include "workflow/file_intake.h"
#include "workflow/file_table_model.h"
#include "workflow/link_opener.h"
#include "workflow/run_controller.h"

namespace velto {

class CoreServices;
class Platform;

// The window's logic without widgets, one object per feature over one shared file table:
// intake, camera choice, the converter's status, the run, links and the error message.
// The application root owns one for the window's life; pages observe the pieces they show
// through their signals and call their commands.
class Workflow {
public:
    Workflow(Platform& platform, CoreServices& services,
             CurrentLocalizations localizations = englishLocalizations);
    Workflow(const Workflow&) = delete;
    Workflow& operator=(const Workflow&) = delete;

    // Start-up work, none of which waits: the file dialog's folder, the camera search
    // table, the favourites, a first converter detection and the mirror link.
    void start();

    FileTableModel& fileTable() { return m_fileTable; }
    ErrorMessage& errorMessage() { return m_errorMessage; }
    LinkOpener& links() { return m_links; }
    FileIntake& intake() { return m_intake; }
    CameraChoice& cameras() { return m_cameras; }
    ConverterStatus& converter() { return m_converter; }
    RunController& run() { return m_run; }

private:
    FileTableModel m_fileTable;
    ErrorMessage m_errorMessage;
    LinkOpener m_links;
    FileIntake m_intake;
    CameraChoice m_cameras;
    ConverterStatus m_converter;
    RunController m_run;
};

} // namespace velto

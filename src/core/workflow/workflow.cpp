#include "workflow/workflow.h"

#include "core_services.h"

namespace velto {

Workflow::Workflow(Platform& platform, CoreServices& services, CurrentLocalizations localizations)
    : m_fileTable(localizations), m_links(platform, m_errorMessage, localizations),
      m_intake(platform, services.settings, services.fileService, m_fileTable, m_errorMessage,
               localizations),
      m_cameras(services.store, m_fileTable, localizations),
      m_converter(platform, services.dngConverterResolver, services.settings, m_errorMessage,
                  localizations),
      m_run(platform, services.store, services.fileService, m_fileTable, m_cameras, m_converter,
            localizations)
{
    m_fileTable.setOutputLocationSource(
        [&services] { return services.settings.getOutputLocation(); });
}

void Workflow::start()
{
    m_intake.initializeDefaultDirectory();
    m_cameras.initializeSearchData();
    m_cameras.loadFavorites();
    m_cameras.loadRemembered();
    m_run.loadConcurrency();
    m_converter.initialize();
}

} // namespace velto

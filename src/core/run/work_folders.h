#pragma once

#include "platform/process_identity.h"

#include <QHash>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace velto {

// A run's private working folders, one inside each folder it writes outputs to, named after
// their owner: ".velto-run-<pid>-<start time>-<host>-XXXXXX", created with mode 0700.
// Everything a run writes before an output takes its final name (the converter's folder,
// converted and tagged DNGs, ExifTool's own temporary files) lives there, so no other user
// or run can name, replace or follow a link to any of it, and ending the run removes it.
//
// A run that was killed leaves its folder behind; the next run into the same folder removes
// those of ended owners: folders of this user on this host whose process is gone. A folder
// of a live process, of another host (a shared drive) or of another user, a link, or a name
// of any other form is never touched.
class WorkFolders {
public:
    // This run's folder inside `outputFolder` (which must exist), created on first use after
    // the leftovers of ended runs there are removed. Throws std::runtime_error with the
    // reason when it cannot be created.
    QString in(const QString& outputFolder);

private:
    QHash<QString, std::shared_ptr<QTemporaryDir>> m_folders;
};

// The owner named by a working folder's name; none for any other name.
std::optional<ProcessIdentity> ownerOfWorkFolder(const QString& name);

// Removes, inside `folder`, the working folders whose owner has ended (see WorkFolders).
// Returns the paths removed.
QStringList removeEndedWorkFolders(const QString& folder);

} // namespace velto

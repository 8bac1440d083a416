#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace velto {

// The file manager of the desktop: shows files to the person, selected in their folder
// where the file manager can, or their folder opened where it cannot. Never fails loudly:
// a desktop without a file manager shows nothing.
class FileManager {
public:
    virtual ~FileManager() = default;

    virtual void showItems(const QStringList& paths) = 0;
};

// How a long run shows outside the window: its progress on the task bar or dock entry,
// and a notification when it ends while the person looks elsewhere.
class RunIndicator {
public:
    virtual ~RunIndicator() = default;

    // The fraction done, from 0 to 1; none hides the progress.
    virtual void setProgress(std::optional<double> fraction) = 0;
    virtual void notify(const QString& title, const QString& body) = 0;
};

} // namespace velto

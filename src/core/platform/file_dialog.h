#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>

namespace velto {

// The native file dialog. The pickers are modal for the user but never block the
// event loop: callers await them.
class FileDialog {
public:
    virtual ~FileDialog() = default;

    // Several existing files whose extension (without the dot, compared exactly) is one of
    // `extensions`, starting in `startFolder` when given. An empty list means the user
    // cancelled or picked nothing.
    virtual QCoro::Task<QStringList> pickFiles(QStringList extensions,
                                               std::optional<QString> startFolder) = 0;

    // One directory, starting in `startFolder` when given. Absent when the user cancelled.
    virtual QCoro::Task<std::optional<QString>>
    pickDirectory(std::optional<QString> startFolder) = 0;

    // One existing file of any type, starting in `startFolder` when given. Absent when
    // the user cancelled.
    virtual QCoro::Task<std::optional<QString>> pickFile(std::optional<QString> startFolder) = 0;
};

} // namespace velto

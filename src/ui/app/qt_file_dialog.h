#pragma once

#include "platform/file_dialog.h"

#include <QPointer>
#include <QWidget>

class QFileDialog;

namespace velto {

// File and folder pickers on QFileDialog, opened window-modal over `parent` and awaited
// through its finished signal, so the event loop keeps running while they are open.
class QtFileDialog : public FileDialog {
public:
    explicit QtFileDialog(QWidget* parent);

    QCoro::Task<QStringList> pickFiles(QStringList extensions,
                                       std::optional<QString> startFolder) override;
    QCoro::Task<std::optional<QString>> pickDirectory(std::optional<QString> startFolder) override;
    QCoro::Task<std::optional<QString>> pickFile(std::optional<QString> startFolder) override;

private:
    // The one path the user accepted in `dialog`, which is then deleted.
    static QCoro::Task<std::optional<QString>> pickOne(QPointer<QFileDialog> dialog);

    QPointer<QWidget> m_parent;
};

} // namespace velto

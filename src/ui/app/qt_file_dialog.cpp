#include "app/qt_file_dialog.h"

#include "platform/next_emission.h"

#include <QFileDialog>
#include <QFileInfo>

namespace velto {
namespace {

QFileDialog* makeDialog(QWidget* parent, const QString& startFolder)
{
    auto* dialog = new QFileDialog(parent, QString(), startFolder);
    dialog->setWindowModality(Qt::WindowModal);
    return dialog;
}

// Resolves once the user closed the dialog; true when accepted.
QCoro::Task<bool> run(QFileDialog* dialog)
{
    dialog->open();
    co_await nextEmission(dialog, &QFileDialog::finished);
    co_return dialog->result() == QDialog::Accepted;
}

} // namespace

QtFileDialog::QtFileDialog(QWidget* parent) : m_parent(parent) {}

QCoro::Task<QStringList> QtFileDialog::pickFiles(QStringList extensions,
                                                 std::optional<QString> startFolder)
{
    QPointer<QFileDialog> dialog = makeDialog(m_parent, startFolder.value_or(QString()));
    dialog->setFileMode(QFileDialog::ExistingFiles);
    QStringList patterns;
    for (const QString& extension : extensions)
        patterns << QStringLiteral("*.") + extension;
    dialog->setNameFilter(QStringLiteral("RAW/DNG (%1)").arg(patterns.join(u' ')));

    const bool accepted = co_await run(dialog);
    if (!dialog)
        co_return QStringList{};
    QStringList picked;
    if (accepted) {
        // A typed name can bypass the filter; only the offered types are returned.
        for (const QString& path : dialog->selectedFiles()) {
            if (extensions.contains(QFileInfo(path).suffix()))
                picked << path;
        }
    }
    dialog->deleteLater();
    co_return picked;
}

QCoro::Task<std::optional<QString>> QtFileDialog::pickDirectory(std::optional<QString> startFolder)
{
    QPointer<QFileDialog> dialog = makeDialog(m_parent, startFolder.value_or(QString()));
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    auto picking = pickOne(dialog);
    co_return co_await std::move(picking);
}

QCoro::Task<std::optional<QString>> QtFileDialog::pickFile(std::optional<QString> startFolder)
{
    QPointer<QFileDialog> dialog = makeDialog(m_parent, startFolder.value_or(QString()));
    dialog->setFileMode(QFileDialog::ExistingFile);
    auto picking = pickOne(dialog);
    co_return co_await std::move(picking);
}

QCoro::Task<std::optional<QString>> QtFileDialog::pickOne(QPointer<QFileDialog> dialog)
{
    const bool accepted = co_await run(dialog);
    if (!dialog)
        co_return std::nullopt;
    std::optional<QString> picked;
    if (accepted && !dialog->selectedFiles().isEmpty())
        picked = dialog->selectedFiles().constFirst();
    dialog->deleteLater();
    co_return picked;
}

} // namespace velto

#include "converter/dng_conversion.h"

#include "converter/dng_file_check.h"
#include "converter/process_runner.h"
#include "photos/file_model.h"
#include "platform/logging.h"
#include "run/file_operations.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <stdexcept>

namespace velto {
namespace {

QString folderOf(const QString& path)
{
    return QFileInfo(path).absolutePath();
}

// What a failed converter run said: its exit status and what it printed, shortened.
QString converterFailure(const ProcessOutput& run)
{
    const QString said =
        QString::fromUtf8(run.standardError.isEmpty() ? run.standardOutput : run.standardError)
            .simplified()
            .left(500);
    const QString how =
        run.exitStatus == QProcess::CrashExit
            ? QStringLiteral("Adobe DNG Converter crashed")
            : QStringLiteral("Adobe DNG Converter exited with status %1").arg(run.exitCode);
    return said.isEmpty() ? how : how + QStringLiteral(": ") + said;
}

StepOutcome notADng(const QString& problem)
{
    qCDebug(logConverter).noquote()
        << QStringLiteral("DEBUG: Adobe DNG Converter的输出不是DNG: ") + problem;
    return StepOutcome::failed(QStringLiteral("Adobe DNG Converter did not write a DNG: ") +
                               problem);
}

} // namespace

QCoro::Task<StepOutcome> DngConversion::convertRawToDng(QString inputPath, QString outputPath) const
{
    try {
        if (!fileExistsAt(inputPath)) {
            qCDebug(logConverter).noquote() << QStringLiteral("输入文件不存在: ") + inputPath;
            co_return StepOutcome::failed(QStringLiteral("The photo is missing: ") + inputPath);
        }
        createFolder(folderOf(outputPath));
        if (FileModel::isDngPath(inputPath)) {
            copyToNewFile(inputPath, outputPath);
            // A copy of a read-only photo is read-only too; ExifTool and the clean-up of
            // a failed file must be able to change it.
            QFile::setPermissions(outputPath, QFile::permissions(outputPath) | QFile::ReadOwner |
                                                  QFile::WriteOwner);
            co_return StepOutcome::done();
        }
        co_return co_await convertToDng(inputPath, outputPath);
    } catch (const std::exception& error) {
        qCDebug(logConverter).noquote()
            << QStringLiteral("convertRawToDng 失败: ") + errorText(error);
        co_return StepOutcome::failed(errorText(error));
    }
}

QCoro::Task<StepOutcome> DngConversion::convertToDng(QString inputPath, QString outputPath) const
{
    qCDebug(logConverter).noquote()
        << QStringLiteral("DEBUG: 开始DNG转换: ") + inputPath + QStringLiteral(" -> ") + outputPath;
    try {
        const StepOutcome outcome = co_await convertUsingAdobeDngConverter(inputPath, outputPath);
        qCDebug(logConverter).noquote()
            << (outcome.succeeded() ? QStringLiteral("DEBUG: 使用Adobe DNG Converter成功")
                                    : QStringLiteral("DEBUG: Adobe DNG Converter转换失败"));
        co_return outcome;
    } catch (const std::exception& error) {
        qCDebug(logConverter).noquote()
            << QStringLiteral("DEBUG: Adobe DNG Converter调用失败: ") + errorText(error);
        co_return StepOutcome::failed(errorText(error));
    }
}

QCoro::Task<StepOutcome> DngConversion::convertUsingAdobeDngConverter(QString inputPath,
                                                                      QString outputPath) const
{
    qCDebug(logConverter).noquote() << QStringLiteral("DEBUG: 尝试使用Adobe DNG Converter转换: ") +
                                           inputPath + QStringLiteral(" -> ") + outputPath;
    try {
        if (!m_converter) {
            qCDebug(logConverter).noquote()
                << QStringLiteral("DEBUG: 未检测到可用的 Adobe DNG Converter");
            co_return StepOutcome::failed(QStringLiteral("Adobe DNG Converter was not found"));
        }
        const QString outputFolder = folderOf(outputPath);
        createFolder(outputFolder);

        // The converter writes into a folder of this call's own, inside the output folder:
        // whatever it holds afterwards was written by this run, so neither a file that was
        // there before nor the output of a conversion running at the same time into the
        // same folder (IMG_1.CR3 beside IMG_1.ARW both become IMG_1.dng) is ever taken.
        // The folder and anything left in it are removed when the call ends.
        QTemporaryDir ownFolder(outputFolder + QStringLiteral("/.velto-converting-XXXXXX"));
        if (!ownFolder.isValid()) {
            throw std::runtime_error(QStringLiteral("Cannot create a working folder in %1: %2")
                                         .arg(outputFolder, ownFolder.errorString())
                                         .toStdString());
        }
        const QStringList arguments{QStringLiteral("-fl"), QStringLiteral("-d"), ownFolder.path(),
                                    QFileInfo(inputPath).absoluteFilePath()};
        const ProcessOutput run = co_await runProcess(*m_converter, arguments, m_cancellation);
        if (!run.succeeded()) {
            qCDebug(logConverter).noquote()
                << QStringLiteral("DEBUG: Adobe DNG Converter执行失败: ") +
                       QString::fromUtf8(run.standardError);
            co_return StepOutcome::failed(converterFailure(run));
        }

        const QString baseName = inputPath.section(u'/', -1);
        const QString expected =
            ownFolder.path() + u'/' + baseName.section(u'.', 0, 0) + QStringLiteral(".dng");
        qCDebug(logConverter).noquote() << QStringLiteral("DEBUG: 查找生成的DNG文件: ") + expected;
        if (fileExistsAt(expected)) {
            if (const auto problem = whyNotADng(expected))
                co_return notADng(*problem);
            qCDebug(logConverter).noquote() << QStringLiteral("DEBUG: 移动文件从 ") + expected +
                                                   QStringLiteral(" 到 ") + outputPath;
            renameFile(expected, outputPath, ExistingFile::replace);
            qCDebug(logConverter).noquote() << QStringLiteral("DEBUG: Adobe DNG Converter转换成功");
            co_return StepOutcome::done();
        }

        qCDebug(logConverter).noquote()
            << QStringLiteral("DEBUG: 未找到期望的输出文件，检查目录中的所有DNG文件");
        QStringList found;
        for (const QFileInfo& entry :
             QDir(ownFolder.path()).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
            if (entry.absoluteFilePath().toLower().endsWith(QStringLiteral(".dng")))
                found << entry.absoluteFilePath();
        }
        if (found.isEmpty()) {
            qCDebug(logConverter).noquote()
                << QStringLiteral("DEBUG: Adobe DNG Converter执行成功但未找到任何DNG输出文件");
            co_return StepOutcome::failed(
                QStringLiteral("Adobe DNG Converter finished without writing a DNG file"));
        }
        qCDebug(logConverter).noquote()
            << QStringLiteral("DEBUG: 找到DNG文件: ") + found.join(QStringLiteral(", "));
        // With several, the first by name: a choice that does not depend on the order in
        // which the file system lists them.
        if (const auto problem = whyNotADng(found.constFirst()))
            co_return notADng(*problem);
        renameFile(found.constFirst(), outputPath, ExistingFile::replace);
        qCDebug(logConverter).noquote()
            << QStringLiteral("DEBUG: Adobe DNG Converter转换成功（使用找到的DNG文件）");
        co_return StepOutcome::done();
    } catch (const std::exception& error) {
        qCDebug(logConverter).noquote()
            << QStringLiteral("DEBUG: Adobe DNG Converter调用异常: ") + errorText(error);
        co_return StepOutcome::failed(errorText(error));
    }
}

} // namespace velto

#include "run/work_folders.h"

#include "platform/logging.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace velto {
namespace {

const QString kPrefix = QStringLiteral(".velto-run-");

QString templateFor(const ProcessIdentity& owner)
{
    // The host goes last but one: it may hold hyphens itself; the six letters of the
    // unique part close the name.
    return kPrefix + QStringLiteral("%1-%2-%3-XXXXXX")
                         .arg(owner.pid)
                         .arg(owner.startTime)
                         .arg(QString(owner.host).replace(u'/', u'_'));
}

} // namespace

std::optional<ProcessIdentity> ownerOfWorkFolder(const QString& name)
{
    static const QRegularExpression form(
        QStringLiteral("^\\.velto-run-(\\d+)-(\\d+)-(.*)-[A-Za-z0-9]{6}$"));
    const QRegularExpressionMatch match = form.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    return ProcessIdentity{match.captured(3), match.captured(1).toLongLong(),
                           match.captured(2).toULongLong()};
}

QStringList removeEndedWorkFolders(const QString& folder)
{
    QStringList removed;
    const QStringList names =
        QDir(folder).entryList({kPrefix + u'*'}, QDir::AllEntries | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const std::optional<ProcessIdentity> owner = ownerOfWorkFolder(name);
        if (!owner || !hasEnded(*owner))
            continue;
        const QString path = folder + u'/' + name;
        // Only a real folder of this user's own: never a link, never another user's.
        struct stat info {};
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
            info.st_uid != ::getuid())
            continue;
        if (QDir(path).removeRecursively()) {
            removed << path;
            qCDebug(logRun).noquote()
                << QStringLiteral("Removed the leftovers of an ended run: ") + path;
        }
    }
    return removed;
}

QString WorkFolders::in(const QString& outputFolder)
{
    const QString key = QDir::cleanPath(QFileInfo(outputFolder).absoluteFilePath());
    if (const auto found = m_folders.constFind(key); found != m_folders.constEnd())
        return (*found)->path();
    removeEndedWorkFolders(key);
    auto folder = std::make_shared<QTemporaryDir>(key + u'/' + templateFor(currentProcess()));
    if (!folder->isValid()) {
        throw std::runtime_error(QStringLiteral("Cannot create a working folder in %1: %2")
                                     .arg(outputFolder, folder->errorString())
                                     .toStdString());
    }
    m_folders.insert(key, folder);
    return folder->path();
}

} // namespace velto

/*
 * Wraps ExifTool for photo reads and for writing a camera identity into DNGs. A read resolves an
 * absolute path, checks it is readable, and runs through the read pool when the path passes the
 * argument stream, or on a one-off process otherwise; the output becomes a ReadOutput that
 * interpretRead and interpretTags turn into tags or an error. readExifBatch sends all streamable
 * files as one pool command, matches the answers by SourceFile and falls back to readExif for each
 * missing one. Writes run on a caller's client: writeArguments builds the command, executeOn picks
 * stream or command line, and checkWriteReport decides success.
 */
#include "exiftool/exiftool_service.h"

#include "converter/process_runner.h"
#include "exiftool/exiftool_arguments.h"
#include "photos/photo_paths.h"
#include "platform/logging.h"
#include "run/file_operations.h"

#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <stdexcept>

namespace velto {
namespace {

// The text form of a summary value: texts as they are, numbers as written (50, 2.8).
QString textOf(const QJsonValue& value)
{
    // Null and Undefined fall through to an empty string.
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        // Shortest round-trip form: 2.8 gives "2.8", 50.0 gives "50".
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Array:
        // Arrays and objects come back as compact JSON, such as [1,2] as "[1,2]".
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return {};
}

std::optional<QString> firstPresent(const QJsonObject& exif,
                                    std::initializer_list<const char*> tags)
{
    // The first tag whose value is neither null nor absent wins, even an empty string; with
    // LensModel absent and Lens "x", lensOf gives "x".
    for (const char* tag : tags) {
        const QJsonValue value = exif.value(QLatin1String(tag));
        if (!value.isNull() && !value.isUndefined())
            return textOf(value);
    }
    return std::nullopt;
}

// ExifTool's closing counts for one file: "1 image files updated", "1 image files
// unchanged", "1 image files created" (a tagged copy), "1 files weren't updated due to
// errors". A missing file prints none.
// Unchanged means the file already held exactly these tags, which is what was asked.
void checkWriteReport(const ExifToolBatchResult& batch)
{
    // Static, so each pattern is compiled once. written must match the whole line; failed only its
    // start.
    static const QRegularExpression written(
        QStringLiteral(R"(^\s*(\d+) image files? (updated|unchanged|created)\s*$)"));
    static const QRegularExpression failed(QStringLiteral(R"(^\s*(\d+) files? weren't updated)"));
    int writtenCount = 0;
    bool reportedFailed = false;
    for (const QString& line : batch.output) {
        // "0 files weren't updated" is not a failure.
        if (const auto match = failed.match(line); match.hasMatch() && match.captured(1) != u"0")
            reportedFailed = true;
        if (const auto match = written.match(line); match.hasMatch())
            writtenCount += match.captured(1).toInt();
    }
    // Success needs at least one updated, unchanged or created count and no nonzero failure count;
    // a missing file prints no count, so writtenCount stays 0 and this throws.
    if (!reportedFailed && writtenCount >= 1)
        return;
    // ExifTool's own words first ("Error: Not a valid DNG - /a.dng"), else its counts.
    QStringList reason = batch.errors.filter(QRegularExpression(QStringLiteral("^Error")));
    if (reason.isEmpty())
        reason = batch.errors;
    if (reason.isEmpty())
        reason = batch.output;
    throw std::runtime_error(QStringLiteral("ExifTool did not update the file: %1")
                                 .arg(reason.isEmpty() ? QStringLiteral("(no output)")
                                                       : reason.join(QStringLiteral("; ")))
                                 .toStdString());
}

} // namespace

ExifToolService::ExifToolService(ExifToolLocator& locator, int readers,
                                 std::chrono::milliseconds idleTimeout, AnswerLimit answerLimit)
    : m_locator(locator), m_answerLimit(answerLimit),
      m_readPool(std::make_unique<ExifToolReadPool>(locator, readers, idleTimeout, answerLimit))
{}

// release() hands ownership to the pool, which deletes itself once the last read returns; an idle
// pool is destroyed by the unique_ptr as usual.
ExifToolService::~ExifToolService()
{
    // Reads under way still resume inside the pool: it stays until they are done.
    if (m_readPool->isBusy())
        m_readPool.release()->closeWhenIdle();
}

namespace {

// The first object of ExifTool's JSON output; throws when there is none.
QJsonObject firstObject(const QByteArray& json)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // Malformed JSON and a non-array both throw; an empty array gives an empty object, which
    // interpretTags then accepts as a photo with no tags.
    if (parseError.error != QJsonParseError::NoError)
        throw std::runtime_error(parseError.errorString().toStdString());
    if (!document.isArray())
        throw std::runtime_error("ExifTool's output is not a list");
    const QJsonArray list = document.array();
    if (list.isEmpty())
        return QJsonObject();
    if (!list.first().isObject())
        throw std::runtime_error("ExifTool's output does not hold an object");
    return list.first().toObject();
}

} // namespace

namespace {

// What ExifTool printed for one read, and whether it ended with a failure status (a stay-open
// process has none: there an error line or an "Error" tag stands for it).
struct ReadOutput {
    QByteArray json;
    QString errors;
    // Set from the exit status, or for a stream batch inferred from the output.
    bool failed = false;
};

// One file's object of ExifTool's JSON output: its tags, or why it is no photo to list.
ExifToolService::ExifRead interpretTags(const QJsonObject& tags)
{
    using ExifRead = ExifToolService::ExifRead;
    // An Error string wins over everything; an empty or absent MIMEType passes, as when the tags
    // read leave it out.
    if (const QJsonValue error = tags.value(QStringLiteral("Error")); error.isString())
        return ExifRead{.error = error.toString()};
    const QString mime = tags.value(QStringLiteral("MIMEType")).toString();
    if (!mime.isEmpty() && !mime.startsWith(QStringLiteral("image/"))) {
        return ExifRead{.error = QStringLiteral("it is not an image (ExifTool reads it as %1)")
                                     .arg(tags.value(QStringLiteral("FileType")).toString())};
    }
    return ExifRead{.tags = tags};
}

ExifToolService::ExifRead interpretRead(const ReadOutput& output)
{
    using ExifRead = ExifToolService::ExifRead;
    // When parsing fails on a failed run, tags stays empty and the failure is reported below
    // instead of the parse error.
    QJsonObject tags;
    try {
        tags = firstObject(output.json);
    } catch (const std::exception&) {
        if (!output.failed)
            throw;
    }
    // ExifTool fails a file with an error, and says which.
    if (const QJsonValue error = tags.value(QStringLiteral("Error")); error.isString()) {
        ExifRead read{.error = error.toString()};
        // toolFailure keeps stderr so logFailure shows ExifTool's own words.
        if (output.failed)
            read.toolFailure = output.errors;
        return read;
    }
    // A failed run without an Error tag throws; readExif turns that into an error.
    if (output.failed)
        throw std::runtime_error(
            (QStringLiteral("ExifTool执行失败: ") + output.errors).toStdString());
    return interpretTags(tags);
}

// Whether `argument` can go through a stay-open process's argument stream.
bool passesThroughStream(const QString& argument)
{
    // Only whether encodeExifToolArgument throws matters; its encoded result is discarded.
    try {
        encodeExifToolArgument(argument);
        return true;
    } catch (const UnsafeExifToolArgument&) {
        return false;
    }
}

// A JSON read of `files`, of only `tags` when given.
QStringList jsonReadArguments(const QStringList& tags, const QStringList& files)
{
    // For example tags {Make, Model} and file /a.dng give -j -Make -Model /a.dng; empty tags give
    // -j and the files, which reads every tag.
    QStringList arguments{QStringLiteral("-j")};
    for (const QString& tag : tags)
        arguments << u'-' + tag;
    return arguments + files;
}

// Runs `arguments` on `client`: through its argument stream when each can pass it, else
// (a name the stream cannot carry) on a command line of their own.
QCoro::Task<ExifToolBatchResult> executeOn(ExifToolClient& client, const QStringList& arguments,
                                           qint64 bytes)
{
    // One argument that cannot pass sends the whole command to executeOnce, which takes no byte
    // count.
    const bool streamable = std::all_of(arguments.begin(), arguments.end(), passesThroughStream);
    return streamable ? client.executeArgs(arguments, bytes) : client.executeOnce(arguments);
}

// Why a batch failed that got no answer in time.
QString noAnswer(const AnswerLimit& limit, const QString& file)
{
    // The limit follows the file's size; whole seconds truncate, and the text says at least 1, so
    // 800 ms reads "1 s".
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(limit.forBytes(QFileInfo(file).size()));
    return QStringLiteral("ExifTool gave no answer within %1 s and was ended")
        .arg(std::max<qint64>(seconds.count(), 1));
}

} // namespace

const QStringList& ExifToolService::recordTags()
{
    // Built once on first call.
    static const QStringList tags{
        QStringLiteral("Make"),
        QStringLiteral("Model"),
        QStringLiteral("LensModel"),
        QStringLiteral("Lens"),
        QStringLiteral("LensID"),
        QStringLiteral("LensSpec"),
        QStringLiteral("DateTimeOriginal"),
        QStringLiteral("CreateDate"),
        QStringLiteral("DateTime"),
        QStringLiteral("MIMEType"),
        QStringLiteral("FileType"),
        QStringLiteral("HistoryParameters"),
        QStringLiteral("Error"),
    };
    return tags;
}

QCoro::Task<ExifToolService::ExifRead> ExifToolService::readExif(QString filePath, QStringList tags)
{
    // An absolute path can never be taken for an option, whatever the file is called.
    const QFileInfo file(QFileInfo(filePath).absoluteFilePath());
    // A reason means the file is reported unreadable without starting ExifTool.
    if (const auto reason = whyNotReadable(file.absoluteFilePath()))
        co_return ExifRead{.error = reason};
    try {
        const QStringList arguments = jsonReadArguments(tags, {file.absoluteFilePath()});
        ReadOutput output;
        if (passesThroughStream(file.absoluteFilePath())) {
            auto executing = m_readPool->execute(arguments, file.size());
            const ExifToolBatchResult batch = co_await std::move(executing);
            // Checked before completed, so a timeout gets its own reason.
            if (batch.timedOut)
                throw std::runtime_error(
                    noAnswer(m_readPool->answerLimit(), file.absoluteFilePath()).toStdString());
            if (!batch.completed)
                throw std::runtime_error("ExifTool ended before finishing the read");
            output.json = batch.output.join(u'\n').toUtf8();
            output.errors = batch.errors.join(u'\n').trimmed();
            // With no exit status, failure is inferred: an "Error": key in the JSON or a stderr
            // line starting with Error. A JSON Error of "File is empty" thus sets failed, and
            // interpretRead returns that error with toolFailure set.
            output.failed =
                output.json.contains("\"Error\":") ||
                !batch.errors.filter(QRegularExpression(QStringLiteral("^Error"))).isEmpty();
        } else {
            // A name the argument stream cannot carry goes on a command line of its own.
            const ProcessOutput run =
                co_await runProcess(m_locator.resolveExifToolPath(), arguments);
            output = {run.standardOutput, QString::fromUtf8(run.standardError.trimmed()),
                      !run.succeeded()};
        }
        co_return interpretRead(output);
    } catch (const std::exception& error) {
        // Every exception becomes an error value, so callers get failures as results.
        co_return ExifRead{.error = errorText(error)};
    }
}

QCoro::Task<QList<ExifToolService::ExifRead>> ExifToolService::readExifBatch(QStringList filePaths,
                                                                             QStringList tags)
{
    // Each slot starts as an empty read and is filled by one of the branches below.
    QList<ExifRead> reads(filePaths.size());
    QStringList together; // absolute paths, for one command
    // Maps each entry of together to its index in filePaths and reads.
    QList<qsizetype> togetherAt;
    qint64 bytes = 0;
    for (qsizetype i = 0; i < filePaths.size(); ++i) {
        const QFileInfo file(QFileInfo(filePaths.at(i)).absoluteFilePath());
        if (const auto reason = whyNotReadable(file.absoluteFilePath())) {
            reads[i] = ExifRead{.error = reason};
        } else if (passesThroughStream(file.absoluteFilePath())) {
            together << file.absoluteFilePath();
            togetherAt << i;
            bytes += file.size();
        } else {
            auto reading = readExif(filePaths.at(i), tags);
            // Awaited one at a time, in input order.
            reads[i] = co_await std::move(reading);
        }
    }
    if (together.isEmpty())
        co_return reads;

    const QStringList arguments = jsonReadArguments(tags, together);
    // Left empty when the batch timed out or ended, which sends every file to its own read.
    std::optional<QHash<QString, QJsonObject>> bySource;
    try {
        auto executing = m_readPool->execute(arguments, bytes);
        const ExifToolBatchResult batch = co_await std::move(executing);
        if (batch.completed && !batch.timedOut) {
            // Parse errors are ignored: a non-array gives no objects, so every file falls back.
            const QJsonDocument json = QJsonDocument::fromJson(batch.output.join(u'\n').toUtf8());
            bySource.emplace();
            for (const QJsonValue& value : json.array()) {
                const QJsonObject object = value.toObject();
                // Keyed by SourceFile, compared with the absolute paths in together; a repeated
                // path keeps the last object.
                bySource->insert(object.value(QStringLiteral("SourceFile")).toString(), object);
            }
        }
    } catch (const std::exception& error) {
        // ExifTool could not start: every file says so.
        for (const qsizetype i : std::as_const(togetherAt))
            reads[i] = ExifRead{.error = errorText(error)};
        co_return reads;
    }
    for (qsizetype k = 0; k < together.size(); ++k) {
        const qsizetype i = togetherAt.at(k);
        // The default iterator is never compared, since bySource is checked first.
        const auto found = bySource ? bySource->constFind(together.at(k))
                                    : QHash<QString, QJsonObject>::const_iterator();
        if (bySource && found != bySource->cend()) {
            // interpretTags alone, since a per-file Error tag is handled there and this batch has
            // no exit status.
            reads[i] = interpretTags(*found);
        } else {
            // The command failed as a whole (or left this file out): on its own.
            auto reading = readExif(filePaths.at(i), tags);
            reads[i] = co_await std::move(reading);
        }
    }
    co_return reads;
}

void ExifToolService::ExifRead::logFailure() const
{
    // A read that worked logs nothing; a tool failure is shown in place of the error text.
    if (!error)
        return;
    qCDebug(logExifTool).noquote()
        << QStringLiteral("读取EXIF数据失败: ") +
               (toolFailure ? QStringLiteral("ExifTool执行失败: ") + *toolFailure : *error);
}

std::optional<QString> ExifToolService::cameraMakeOf(const QJsonObject& exif)
{
    return firstPresent(exif, {"Make"});
}

std::optional<QString> ExifToolService::cameraModelOf(const QJsonObject& exif)
{
    return firstPresent(exif, {"Model"});
}

std::optional<QString> ExifToolService::lensOf(const QJsonObject& exif)
{
    return firstPresent(exif, {"LensModel", "Lens", "LensID", "LensSpec"});
}

std::optional<QString> ExifToolService::dateTimeOf(const QJsonObject& exif)
{
    return firstPresent(exif, {"DateTimeOriginal", "CreateDate", "DateTime"});
}

QStringList ExifToolService::writeArguments(const QString& dngPath, const CameraIdentity& identity,
                                            const TagList& extraTags,
                                            const std::optional<QString>& source)
{
    // A tagged copy leaves no original behind to overwrite.
    QStringList arguments{QStringLiteral("-m")};
    // -m lets minor errors pass; in-place writes also overwrite without a backup.
    if (!source)
        arguments << QStringLiteral("-overwrite_original");
    // -P keeps the file's modification date.
    arguments << QStringList{
        QStringLiteral("-P"),
        QStringLiteral("-exif:Make=") + identity.make,
        QStringLiteral("-exif:Model=") + identity.model,
        QStringLiteral("-exif:UniqueCameraModel=") + identity.uniqueCameraModel,
    };
    // An extra tag {"XMP-xmpMM:History+", "{...}"} becomes "-XMP-xmpMM:History+={...}".
    for (const auto& [tag, value] : extraTags)
        arguments << u'-' + tag + u'=' + value;
    // Absolute, so that a file name starting with "-" is never read as an option.
    if (source) {
        // ExifTool refuses to write over an existing file with -o.
        arguments << QStringLiteral("-o") << QFileInfo(dngPath).absoluteFilePath()
                  << QFileInfo(*source).absoluteFilePath();
    } else {
        arguments << QFileInfo(dngPath).absoluteFilePath();
    }
    return arguments;
}

QCoro::Task<ExifToolService::CameraRead> ExifToolService::readFileCamera(ExifToolClient& client,
                                                                         QString path)
{
    try {
        // readArguments' group-qualified tags, then the absolute path; the file's size sets the
        // answer limit.
        const QStringList arguments = identity_rewrite::readArguments()
                                      << QFileInfo(path).absoluteFilePath();
        auto executing = executeOn(client, arguments, QFileInfo(path).size());
        const ExifToolBatchResult batch = co_await std::move(executing);
        if (batch.timedOut)
            co_return CameraRead{.failure = noAnswer(client.answerLimit(), path)};
        if (!batch.completed)
            co_return CameraRead{.failure =
                                     QStringLiteral("ExifTool ended before reading the file")};
        const QJsonDocument json = QJsonDocument::fromJson(batch.output.join(u'\n').toUtf8());
        // No array or an empty one gives neither camera nor failure.
        if (!json.isArray() || json.array().isEmpty())
            co_return CameraRead{};
        co_return CameraRead{.camera =
                                 identity_rewrite::fileCameraOf(json.array().first().toObject())};
    } catch (const std::exception& error) {
        qCDebug(logExifTool).noquote() << QStringLiteral("readFileCamera: ") + errorText(error);
        co_return CameraRead{};
    }
}

QCoro::Task<StepOutcome> ExifToolService::writeDngExif(ExifToolClient& client, QString dngPath,
                                                       CameraIdentity identity, TagList extraTags,
                                                       std::optional<QString> source)
{
    try {
        // The file ExifTool reads: the source for a copy, else the DNG itself.
        const QString& input = source ? *source : dngPath;
        // Checked first, because ExifTool prints no counts for a missing file and the reason would
        // be lost.
        if (!fileExistsAt(input))
            throw std::runtime_error((QStringLiteral("no such file: ") + input).toStdString());
        const QStringList arguments = writeArguments(dngPath, identity, extraTags, source);
        auto executing = executeOn(client, arguments, QFileInfo(input).size());
        const ExifToolBatchResult batch = co_await std::move(executing);
        if (batch.timedOut)
            throw std::runtime_error(noAnswer(client.answerLimit(), input).toStdString());
        if (!batch.completed) {
            throw std::runtime_error(QStringLiteral("ExifTool ended before finishing the write: %1")
                                         .arg(batch.output.isEmpty() ? QStringLiteral("(no output)")
                                                                     : batch.output.join(u' '))
                                         .toStdString());
        }
        // Throws when the counts show no write; caught below into a failed outcome.
        checkWriteReport(batch);
        co_return StepOutcome::done();
    } catch (const std::exception& error) {
        qCDebug(logExifTool).noquote() << QStringLiteral("writeDngExif 失败: ") + errorText(error);
        co_return StepOutcome::failed(errorText(error));
    }
}

} // namespace velto

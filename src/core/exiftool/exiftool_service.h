#pragma once

#include "camera/camera_identity.h"
#include "exiftool/exiftool_client.h"
#include "exiftool/exiftool_locator.h"
#include "exiftool/exiftool_read_pool.h"
#include "exiftool/identity_rewrite.h"
#include "run/step_outcome.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>
#include <utility>

namespace velto {

// Reads a photograph's EXIF summary through a small pool of stay-open ExifTool processes
// and writes a target camera's identity into a DNG through a stay-open client.
class ExifToolService {
public:
    using TagList = QList<std::pair<QString, QString>>;

    // Reads go through a pool of at most `readers` processes, which leave after
    // `idleTimeout` without reads. Every ExifTool made for it, reading or writing, is ended
    // when a batch gets no answer within `answerLimit`.
    explicit ExifToolService(ExifToolLocator& locator,
                             int readers = ExifToolReadPool::defaultSize(),
                             std::chrono::milliseconds idleTimeout = std::chrono::seconds(2),
                             AnswerLimit answerLimit = {});
    ~ExifToolService();

    ExifToolLocator& locator() const { return m_locator; }
    const AnswerLimit& answerLimit() const { return m_answerLimit; }
    ExifToolReadPool& readPool() const { return *m_readPool; }

    // What reading a photograph gave: its tags (the first object of ExifTool's JSON
    // output: tag name to value), or why it could not be read (no such file, a folder,
    // not a regular file, no permission, ExifTool's own error such as "File is empty", or
    // not an image).
    struct ExifRead {
        QJsonObject tags{};
        std::optional<QString> error{};
        // ExifTool's standard error when it ended with a failure status.
        std::optional<QString> toolFailure{};

        // Writes the debug log's line for a read that failed; nothing for one that worked.
        void logFailure() const;
    };
    // Only `tags` when given (ExifTool then parses the same but says less, and the answer
    // is smaller to pass and to parse); every tag otherwise.
    QCoro::Task<ExifRead> readExif(QString filePath, QStringList tags = {});
    // The same for several files, in their order, with one ExifTool command for all those
    // its argument stream can carry: a command costs ExifTool as much as a small file. When
    // that command gets no answer in time or its ExifTool ends, each of its files is read
    // on its own, so that only a file that hangs ExifTool fails.
    QCoro::Task<QList<ExifRead>> readExifBatch(QStringList filePaths, QStringList tags);
    // What a photo's record is made of: its camera, lens and capture time, what kind of
    // file it is, its history, and ExifTool's error for it.
    static const QStringList& recordTags();

    // The summary's values, none when the file lacks them.
    static std::optional<QString> cameraMakeOf(const QJsonObject& exif);
    static std::optional<QString> cameraModelOf(const QJsonObject& exif);
    // LensModel, Lens, LensID, then LensSpec.
    static std::optional<QString> lensOf(const QJsonObject& exif);
    // DateTimeOriginal, CreateDate, then DateTime.
    static std::optional<QString> dateTimeOf(const QJsonObject& exif);

    // Writes the identity's Make, Model and UniqueCameraModel, then each extra tag, into
    // the DNG at `dngPath` in place; or, given a `source` DNG, writes the tagged copy of the
    // source as the new file `dngPath` in one pass (the source is only read, and a file
    // already at `dngPath` is never replaced). Done only when ExifTool reported the file
    // written; otherwise failed with ExifTool's own error (logged). Never throws.
    static QCoro::Task<StepOutcome> writeDngExif(ExifToolClient& client, QString dngPath,
                                                 CameraIdentity identity, TagList extraTags,
                                                 std::optional<QString> source = std::nullopt);

    // What the DNG at `path` says of its camera before it is rewritten, read by `client`:
    // no camera when the file cannot be read (the write that follows says why); a failure
    // when ExifTool gave no answer in time or ended. Never throws.
    struct CameraRead {
        std::optional<identity_rewrite::FileCamera> camera{};
        std::optional<QString> failure{};
    };
    static QCoro::Task<CameraRead> readFileCamera(ExifToolClient& client, QString path);

    // The arguments of one tag write, in the order ExifTool receives them.
    static QStringList writeArguments(const QString& dngPath, const CameraIdentity& identity,
                                      const TagList& extraTags,
                                      const std::optional<QString>& source = std::nullopt);

private:
    ExifToolLocator& m_locator;
    AnswerLimit m_answerLimit;
    std::unique_ptr<ExifToolReadPool> m_readPool;
};

} // namespace velto

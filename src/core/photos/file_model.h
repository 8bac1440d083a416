#pragma once

#include "camera/target_camera.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace velto {

// One picked photograph: its file facts, the EXIF summary read at intake and its own
// camera choice. Immutable; a change builds a new record.
class FileModel {
public:
    // What a new record is built from.
    struct Fields {
        QString path{};
        QString name{};
        QString extension{};
        qint64 size = 0;
        QDateTime lastModified{};
        std::optional<QString> customBrand{};
        std::optional<QString> customModel{};
        bool useCustomCamera = false;
        std::optional<QDateTime> cameraSetTime{};
        std::optional<QString> exifMake{};
        std::optional<QString> exifModel{};
        std::optional<QString> exifLens{};
        std::optional<QString> exifDateTime{};
        // The camera the file was rewritten from, when its history says so.
        std::optional<QString> originalCamera{};
    };

    // The values copyWith can replace; a value not given keeps the record's field.
    struct CameraChange {
        std::optional<QDateTime> cameraSetTime{};
        std::optional<QString> customBrand{};
        std::optional<QString> customModel{};
        std::optional<bool> useCustomCamera{};
    };

    explicit FileModel(Fields fields);

    // The last piece of `path` split at "/".
    static QString nameFromPath(const QString& path);
    // The last piece of `name` split at "." with its letter case; empty without a ".".
    static QString extensionFromName(const QString& name);
    // Whether the file at `path` is a DNG by its last extension in any letter case: such a
    // file is tagged as it is, any other goes through the converter first.
    static bool isDngPath(const QString& path);
    bool isDng() const { return isDngPath(m_fields.path); }

    const QString& path() const { return m_fields.path; }
    const QString& name() const { return m_fields.name; }
    const QString& extension() const { return m_fields.extension; }
    qint64 size() const { return m_fields.size; }
    const QDateTime& lastModified() const { return m_fields.lastModified; }
    const std::optional<QString>& customBrand() const { return m_fields.customBrand; }
    const std::optional<QString>& customModel() const { return m_fields.customModel; }
    bool useCustomCamera() const { return m_fields.useCustomCamera; }
    const std::optional<QDateTime>& cameraSetTime() const { return m_fields.cameraSetTime; }
    const std::optional<QString>& exifMake() const { return m_fields.exifMake; }
    const std::optional<QString>& exifModel() const { return m_fields.exifModel; }
    const std::optional<QString>& exifLens() const { return m_fields.exifLens; }
    const std::optional<QString>& exifDateTime() const { return m_fields.exifDateTime; }
    const std::optional<QString>& originalCamera() const { return m_fields.originalCamera; }
    const Fields& fields() const { return m_fields; }

    // A copy with the given camera values replaced. An optional field cannot be cleared
    // this way.
    FileModel copyWith(const CameraChange& change) const;

    // The camera written into this file's output: its own brand and model when it uses its
    // own camera and has them, each falling back to the camera chosen for all files. The
    // one rule for the run, the window's camera cell and the check before a run.
    TargetCamera targetCamera(const TargetCamera& global) const;
    // Whether that camera is complete.
    bool hasValidCameraSettings(const QString& globalBrand, const QString& globalModel) const
    {
        return targetCamera({globalBrand, globalModel}).isComplete();
    }

    // "512B", "1.5KB", "12.0MB", "1.0GB".
    QString formattedSize() const;

    friend bool operator==(const FileModel& a, const FileModel& b);

private:
    Fields m_fields;
};

} // namespace velto

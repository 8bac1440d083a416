#pragma once

#include "camera/camera_identity.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// Rewriting a DNG's camera identity so that the file names one camera throughout and
// records the change where photo software looks for a file's history.
//
// Adobe's converter and Lightroom repeat Make and Model in XMP (tiff:Make, tiff:Model) and
// the Model in the DNG's LocalizedCameraModel; a file that changed only its EXIF names one
// camera there and another in XMP. Those mirrors are set to the new camera where the file
// has them and never added where it has not. The change is appended to the XMP history
// (xmpMM:History) as one event, which is how the file later tells which camera it came
// from.
namespace velto::identity_rewrite {

// What a DNG says about its camera before it is rewritten: the three identity tags and
// which mirrors it carries.
struct FileCamera {
    QString make;
    QString model;
    QString uniqueCameraModel;
    bool hasXmpMake = false;
    bool hasXmpModel = false;
    bool hasLocalizedModel = false;
};

// The ExifTool read (arguments before the file's path) that tells FileCamera, and its
// reading from that read's JSON object.
QStringList readArguments();
FileCamera fileCameraOf(const QJsonObject& tags);

// "Canon EOS 350D (Canon EOS 350D DIGITAL)": the name Adobe's profiles use, then the
// Model; the Make and Model alone when the file has no UniqueCameraModel.
QString describe(const QString& make, const QString& model, const QString& uniqueCameraModel);

// "camera identity from <before> to <after>", as the event's parameters.
QString eventParameters(const FileCamera& before, const CameraIdentity& after);

// The tags to write besides Make, Model and UniqueCameraModel, as ExifTool tag names and
// values: the mirrors the file has, and the history event (appended to any history there
// is), made by `softwareAgent` at `when`.
QList<std::pair<QString, QString>> extraTags(const FileCamera& before, const CameraIdentity& after,
                                             const QDateTime& when,
                                             const QString& softwareAgent = QString());

// The camera a file was rewritten from: the "before" of the first such event in its
// history (a file rewritten twice came first from that one), as the file's JSON read
// without groups gives it; none when it has none.
std::optional<QString> originalCameraOf(const QJsonObject& tags);

} // namespace velto::identity_rewrite

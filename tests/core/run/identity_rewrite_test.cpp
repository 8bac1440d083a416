// One camera throughout the output file, and its history: the rule on its own, then the
// real ExifTool writing files and reading them back.

#include "exiftool/identity_rewrite.h"
#include "support/pipeline_fixture.h"

#include <gtest/gtest.h>
#include <QJsonArray>
#include <QProcess>
#include <QTimeZone>

namespace velto {
namespace {

using identity_rewrite::FileCamera;

const CameraIdentity kSony{"SONY", "ILCE-7RM5", "Sony ILCE-7RM5"};

// extraTags builds the extra tags for a rewrite from the file's current camera, the target camera,
// a timestamp and a software agent, and returns them as ordered (tag name, value) pairs. With all
// three of the file's flags set, the three mirrors come first and the history event comes last.
TEST(IdentityRewrite, MirrorsOnlyWhereTheFileHasThemAndOneHistoryEvent)
{
    // Make, Model and UniqueCameraModel as the file holds them, followed by three flags that are
    // all true, so this file has every mirror.
    const FileCamera canon{"Canon", "Canon EOS 350D DIGITAL", "Canon EOS 350D", true, true, true};
    // The QTimeZone offset is 3600 seconds, which the event's When field renders as +01:00 after
    // the date and time written with colons.
    const QDateTime when(QDate(2026, 12, 15), QTime(22, 0), QTimeZone(3600));
    const auto tags = identity_rewrite::extraTags(canon, kSony, when, "Velto Studio 9.9");
    QStringList names;
    for (const auto& [name, value] : tags)
        names << name;
    // The trailing "+" in the History name makes ExifTool append the event to the existing list
    // instead of replacing that list.
    EXPECT_EQ(names, QStringList({"XMP-tiff:Make", "XMP-tiff:Model", "IFD0:LocalizedCameraModel",
                                  "XMP-xmpMM:History+"}));
    EXPECT_EQ(tags.at(0).second, "SONY");
    EXPECT_EQ(tags.at(1).second, "ILCE-7RM5");
    // LocalizedCameraModel takes the target's model (ILCE-7RM5), not its unique name (Sony
    // ILCE-7RM5).
    EXPECT_EQ(tags.at(2).second, "ILCE-7RM5");
    // The event's fields appear in alphabetical order. Parameters reads "from <unique model>
    // (<model>) to <unique model> (<model>)", so Canon EOS 350D (Canon EOS 350D DIGITAL) becomes
    // Sony ILCE-7RM5 (ILCE-7RM5).
    EXPECT_EQ(tags.at(3).second.toStdString(),
              "{Action=edited,Changed=/metadata,Parameters=camera identity from Canon EOS 350D "
              "(Canon EOS 350D DIGITAL) to Sony ILCE-7RM5 (ILCE-7RM5),SoftwareAgent=Velto Studio "
              "9.9,When=2026:12:15 22:00:00+01:00}");

    // Without mirrors only the event; a structure's own characters in a name are escaped,
    // and a file without UniqueCameraModel is named by Make and Model.
    const FileCamera ricoh{"RICOH IMAGING COMPANY, LTD.", "GR {III}", ""};
    // This camera has no mirror flags, so extraTags returns only the history event. Its
    // UniqueCameraModel is empty, so the source is named by Make and Model without a parenthesised
    // model, and the comma and braces are each prefixed with "|".
    const auto plain = identity_rewrite::extraTags(ricoh, kSony, when, "Velto Studio 9.9");
    // This is an ASSERT rather than an EXPECT so that first() below is only reached when the
    // single event is present.
    ASSERT_EQ(plain.size(), 1);
    EXPECT_TRUE(plain.first().second.contains(
        "camera identity from RICOH IMAGING COMPANY|, LTD. GR |{III|} to"));
}

// originalCameraOf reads HistoryParameters from a JSON tag object, where that value may be a
// single string or an array with one entry per event.
TEST(IdentityRewrite, TheFirstEventNamesTheCameraTheFileCameFrom)
{
    // The lambda wraps one HistoryParameters value in a tag object, as the JSON read back from a
    // file would hold it.
    const auto original = [](const QJsonValue& parameters) {
        return identity_rewrite::originalCameraOf(QJsonObject{{"HistoryParameters", parameters}});
    };
    // For a single event, the result is the part between "camera identity from " and " to ".
    EXPECT_EQ(original("camera identity from Canon EOS 350D (Canon EOS 350D DIGITAL) to "
                       "Sony ILCE-7RM5 (ILCE-7RM5)"),
              "Canon EOS 350D (Canon EOS 350D DIGITAL)");
    // Entries that are not identity events are skipped, and only the first identity event counts,
    // so a later rewrite (Sony ILCE-1 to Nikon Z 8) leaves the original camera as Nikon D850.
    EXPECT_EQ(original(QJsonArray{"converted from image/x-canon-cr2 to image/dng",
                                  "camera identity from Nikon D850 (NIKON D850) to Sony ILCE-1 "
                                  "(ILCE-1)",
                                  "camera identity from Sony ILCE-1 (ILCE-1) to Nikon Z 8 (NIKON "
                                  "Z 8)"}),
              "Nikon D850 (NIKON D850)");
    // The result is nullopt both when HistoryParameters is missing and when no entry is a camera
    // identity event.
    EXPECT_EQ(original(QJsonValue()), std::nullopt);
    EXPECT_EQ(original("saved to a folder"), std::nullopt);
}

// These tests write real files through the pipeline and inspect them with the ExifTool installed
// at /usr/bin/exiftool.
class IdentityRewriteFileTest : public testing::PipelineFixture {
protected:
    // What `exiftool` prints for `arguments`, standard output and error together.
    QString exiftool(QStringList arguments)
    {
        QProcess process;
        // Merging the channels means that ExifTool's warnings and errors appear in the returned
        // text along with its tag output.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral("/usr/bin/exiftool"), arguments);
        // This is an EXPECT with a 60 s limit, so a hung ExifTool fails the test but the function
        // still returns whatever output was read.
        EXPECT_TRUE(process.waitForFinished(60000));
        return QString::fromUtf8(process.readAll());
    }

    // Every tag of `file` as "[group] name: value", the file system's own left out.
    QStringList tagLines(const QString& file)
    {
        // With -a duplicate tags are kept, -G1 prefixes each line with its family-1 group in
        // brackets, and -s prints short tag names. Empty lines are dropped.
        QStringList lines = exiftool({"-a", "-G1", "-s", file}).split('\n', Qt::SkipEmptyParts);
        // The System and ExifTool groups hold file times, sizes and the tool's own details, and
        // these differ for any new file, so they are dropped before comparing.
        lines.removeIf([](const QString& line) {
            return line.startsWith("[System]") || line.startsWith("[ExifTool]");
        });
        return lines;
    }

    // minus keeps the lines of a that do not appear in b, matching whole lines, so a tag whose
    // value changed shows up in both directions.
    static QStringList minus(QStringList a, const QStringList& b)
    {
        a.removeIf([&](const QString& line) { return b.contains(line); });
        return a;
    }

    // A DNG as Adobe's converter leaves it: the camera also in XMP and in
    // LocalizedCameraModel, and a history event of its own (with no parameters).
    FileModel convertedLikeAdobe(const QString& relative)
    {
        const FileModel file = dng(relative, {.make = "Canon", .model = "Canon EOS 350D DIGITAL"});
        // The -q option silences ExifTool, and -overwrite_original keeps it from leaving a backup
        // copy. The History value is a single event that has no Parameters field.
        exiftool({"-q", "-overwrite_original", "-UniqueCameraModel=Canon EOS 350D",
                  "-LocalizedCameraModel=Canon EOS 350D DIGITAL", "-XMP-tiff:Make=Canon",
                  "-XMP-tiff:Model=Canon EOS 350D DIGITAL",
                  "-XMP-xmpMM:History={Action=converted,SoftwareAgent=Adobe DNG Converter 16.0}",
                  file.path()});
        return file;
    }
};

TEST_F(IdentityRewriteFileTest, TheOutputDiffersFromItsSourceOnlyInTheCameraAndItsHistory)
{
    // The source mimics a converter's output, so the rewrite must update the existing mirrors and
    // append to the existing history.
    const FileModel source = convertedLikeAdobe("m/IMG_M.dng");
    const QStringList before = tagLines(source.path());
    ASSERT_TRUE(before.contains("[XMP-tiff]      Make                            : Canon"));
    // "α7R V" is written as the model ILCE-7RM5, as the tag checks below show. The output is
    // placed beside the source with a _modified suffix.
    ASSERT_EQ(run({source}, "Sony", "α7R V").first().outcome, FileOutcome::done);
    const QString output = path("m/IMG_M_modified.dng");
    const QStringList after = tagLines(output);

    // The image data moves as the metadata before it grows; its offsets say so.
    const auto changed = [](const QStringList& lines) {
        QStringList names;
        for (const QString& line : lines)
            names << line.section(':', 0, 0).simplified();
        names.removeDuplicates();
        names.removeAll("[IFD0] StripOffsets");
        names.sort();
        return names;
    };
    // The source's old values include HistoryAction and HistorySoftwareAgent only because those
    // lists changed. The converter's event had no Changed, Parameters or When fields, so those
    // tags are absent from this side.
    EXPECT_EQ(changed(minus(before, after)),
              QStringList({"[IFD0] LocalizedCameraModel", "[IFD0] Make", "[IFD0] Model",
                           "[IFD0] UniqueCameraModel", "[XMP-tiff] Make", "[XMP-tiff] Model",
                           "[XMP-xmpMM] HistoryAction", "[XMP-xmpMM] HistorySoftwareAgent"}))
        << "the history's lists grew by one";
    // The new side also holds the event's HistoryChanged, HistoryParameters and HistoryWhen, which
    // the source never had.
    EXPECT_EQ(changed(minus(after, before)),
              QStringList({"[IFD0] LocalizedCameraModel", "[IFD0] Make", "[IFD0] Model",
                           "[IFD0] UniqueCameraModel", "[XMP-tiff] Make", "[XMP-tiff] Model",
                           "[XMP-xmpMM] HistoryAction", "[XMP-xmpMM] HistoryChanged",
                           "[XMP-xmpMM] HistoryParameters", "[XMP-xmpMM] HistorySoftwareAgent",
                           "[XMP-xmpMM] HistoryWhen"}));
    const QJsonObject tags = tagsOf(output);
    EXPECT_EQ(tags.value("Make"), "SONY");
    EXPECT_EQ(tags.value("LocalizedCameraModel"), "ILCE-7RM5");
    EXPECT_EQ(tags.value("HistoryAction"), QJsonArray({"converted", "edited"}))
        << "appended to the history there was";
    EXPECT_EQ(tags.value("HistorySoftwareAgent").toArray().at(1).toString(),
              "Velto Studio " VELTO_TEST_PROJECT_VERSION);
    // Nothing was written but the three tags, the mirrors and the event.
    for (const QString& line : logLines("exiftool.log"))
        EXPECT_FALSE(line.contains("Camera Model Name")) << line.toStdString();
    // Both files must produce the same validation warnings, so the rewrite introduced no new ones.
    EXPECT_EQ(exiftool({"-validate", "-warning", "-a", output}).trimmed(),
              exiftool({"-validate", "-warning", "-a", source.path()}).trimmed());
}

TEST_F(IdentityRewriteFileTest, AFileWithoutMirrorsGetsNoneAndItsHistoryRoundTrips)
{
    // The fixture's default DNG has a Canon EOS R5 camera, no UniqueCameraModel and no mirrors.
    const FileModel source = dng("p/IMG_P.dng");
    ASSERT_EQ(run({source}, "Sony", "α7R V").first().outcome, FileOutcome::done);
    const QString output = path("p/IMG_P_modified.dng");
    const QJsonObject tags = tagsOf(output);
    EXPECT_FALSE(tags.contains("LocalizedCameraModel"));
    // Asking ExifTool for only the XMP-tiff group prints nothing, which shows that no mirror was
    // created.
    EXPECT_TRUE(exiftool({"-XMP-tiff:all", output}).trimmed().isEmpty()) << "no mirror added";
    // With no UniqueCameraModel, the source is named by Make and Model: "Canon Canon EOS R5".
    EXPECT_EQ(tags.value("HistoryParameters"),
              "camera identity from Canon Canon EOS R5 (Canon EOS R5) to Sony ILCE-7RM5 "
              "(ILCE-7RM5)");

    // Read back, it names where it came from; rewritten again, it keeps that first camera.
    const auto originalOf = [this](const QString& file) {
        // The file is read through the service, and originalCamera is taken from the record that
        // reading produces.
        return testing::waitForTask(m_service.readFile(file)).record->originalCamera();
    };
    EXPECT_EQ(originalOf(output), "Canon Canon EOS R5 (Canon EOS R5)");
    // The source has no camera identity event, so it has no original camera.
    EXPECT_EQ(originalOf(source.path()), std::nullopt);
    ASSERT_TRUE(QDir().mkpath(path("q")));
    // Copying into another folder under a new name lets a second run start from the first run's
    // output.
    ASSERT_TRUE(QFile::copy(output, path("q/IMG_Q.dng")));
    const FileModel again = *m_service.createFileModelBasic(path("q/IMG_Q.dng"));
    ASSERT_EQ(run({again}, "Nikon", "Z8").first().outcome, FileOutcome::done);
    const QJsonObject twice = tagsOf(path("q/IMG_Q_modified.dng"));
    // Two identity events make HistoryParameters an array with two entries.
    EXPECT_EQ(twice.value("HistoryParameters").toArray().size(), 2);
    EXPECT_EQ(originalOf(path("q/IMG_Q_modified.dng")), "Canon Canon EOS R5 (Canon EOS R5)");
}

} // namespace
} // namespace velto

#include "photos/file_model.h"
#include "support/printers.h"

#include <gtest/gtest.h>
#include <QSet>

namespace velto {
namespace {

const QDateTime kModified(QDate(2024, 5, 1), QTime(10, 20, 30, 45));
const QDateTime kChosen(QDate(2024, 6, 2), QTime(8, 0));

FileModel makeFile(FileModel::Fields fields = {})
{
    if (fields.path.isEmpty())
        fields.path = "/photos/IMG_1.CR3";
    fields.name = FileModel::nameFromPath(fields.path);
    fields.extension = FileModel::extensionFromName(fields.name);
    if (!fields.lastModified.isValid())
        fields.lastModified = kModified;
    return FileModel(std::move(fields));
}

TEST(FileModel, NameAndExtensionComeFromThePath)
{
    struct Case {
        const char* path;
        const char* name;
        const char* extension;
    } const cases[] = {
        {"/photos/IMG_1.CR3", "IMG_1.CR3", "CR3"},
        {"/photos/IMG_0001", "IMG_0001", ""},
        {"/photos/archive.tar.CR3", "archive.tar.CR3", "CR3"},
        {"/Volumes/Card 1/dsc.dng", "dsc.dng", "dng"},
        {"/photos/IMG.", "IMG.", ""},
        {"relative.ARW", "relative.ARW", "ARW"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const FileModel file = makeFile({.path = c.path});
        EXPECT_EQ(file.name(), c.name);
        EXPECT_EQ(file.extension(), c.extension);
    }
}

TEST(FileModel, FormattedSizeChangesUnitAtEachBoundary)
{
    struct Case {
        qint64 size;
        const char* text;
    } const cases[] = {
        {0, "0B"},
        {512, "512B"},
        {1023, "1023B"},
        {1024, "1.0KB"},
        {1536, "1.5KB"},
        {1048575, "1024.0KB"},
        {1048576, "1.0MB"},
        {25 * 1048576 + 524288, "25.5MB"},
        {1073741823, "1024.0MB"},
        {1073741824, "1.0GB"},
        {5LL * 1024 * 1073741824, "5120.0GB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(makeFile({.size = c.size}).formattedSize(), c.text);
    }
}

TEST(FileModel, CopyWithReplacesOnlyTheGivenCameraValues)
{
    const FileModel original = makeFile({.size = 42,
                                         .customBrand = "Sony",
                                         .customModel = "α7R V",
                                         .useCustomCamera = true,
                                         .cameraSetTime = kChosen,
                                         .exifMake = "Canon",
                                         .exifModel = "Canon EOS R5"});

    // Applying the global camera to all files keeps the per-file choice for later.
    const FileModel global = original.copyWith({.useCustomCamera = false});
    EXPECT_FALSE(global.useCustomCamera());
    EXPECT_EQ(global.customBrand(), "Sony");
    EXPECT_EQ(global.customModel(), "α7R V");
    EXPECT_EQ(global.cameraSetTime(), kChosen);
    EXPECT_EQ(global.exifModel(), "Canon EOS R5");
    EXPECT_EQ(global.size(), 42);

    const QDateTime later = kChosen.addSecs(60);
    const FileModel chosen = global.copyWith({.cameraSetTime = later,
                                              .customBrand = "Nikon",
                                              .customModel = "Z8",
                                              .useCustomCamera = true});
    EXPECT_EQ(chosen.customBrand(), "Nikon");
    EXPECT_EQ(chosen.customModel(), "Z8");
    EXPECT_TRUE(chosen.useCustomCamera());
    EXPECT_EQ(chosen.cameraSetTime(), later);

    EXPECT_EQ(original.copyWith({}), original);
}

TEST(FileModel, TheTargetCameraFallsBackToTheGlobalChoicePartByPart)
{
    struct Case {
        const char* name;
        FileModel::Fields fields;
        TargetCamera global;
        TargetCamera target;
    } const cases[] = {
        {"newRecordNoGlobal", {}, {}, {}},
        {"newRecordWithGlobal", {}, {"Nikon", "Z8"}, {"Nikon", "Z8"}},
        {"globalBrandOnly", {}, {"Nikon", ""}, {"Nikon", ""}},
        {"ownCamera",
         {.customBrand = "Sony", .customModel = "α7R V", .useCustomCamera = true},
         {},
         {"Sony", "α7R V"}},
        {"ownCameraNotInUse",
         {.customBrand = "Sony", .customModel = "α7R V", .useCustomCamera = false},
         {"Nikon", "Z8"},
         {"Nikon", "Z8"}},
        {"ownModelWithGlobalBrand",
         {.customModel = "α7R V", .useCustomCamera = true},
         {"Sony", ""},
         {"Sony", "α7R V"}},
        {"ownBrandWithoutModel",
         {.customBrand = "Sony", .useCustomCamera = true},
         {},
         {"Sony", ""}},
        {"emptyOwnBrand",
         {.customBrand = "", .customModel = "Z8", .useCustomCamera = true},
         {"Nikon", "Z9"},
         {"", "Z8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileModel file = makeFile(c.fields);
        EXPECT_EQ(file.targetCamera(c.global), c.target);
        EXPECT_EQ(file.hasValidCameraSettings(c.global.brand, c.global.model),
                  c.target.isComplete());
    }
}

TEST(FileModel, EqualityCoversEveryField)
{
    const FileModel base = makeFile({.size = 1, .exifLens = "RF24-70mm F2.8 L IS USM"});
    EXPECT_EQ(base, makeFile({.size = 1, .exifLens = "RF24-70mm F2.8 L IS USM"}));

    const FileModel variants[] = {
        makeFile({.size = 2, .exifLens = "RF24-70mm F2.8 L IS USM"}),
        makeFile({.size = 1, .exifLens = "RF24-105mm"}),
        makeFile({.size = 1}),
        makeFile({.size = 1, .useCustomCamera = true, .exifLens = "RF24-70mm F2.8 L IS USM"}),
        makeFile({.path = "/other/IMG_1.CR3", .size = 1, .exifLens = "RF24-70mm F2.8 L IS USM"}),
    };
    for (const FileModel& variant : variants)
        EXPECT_NE(variant, base);
}

} // namespace
} // namespace velto

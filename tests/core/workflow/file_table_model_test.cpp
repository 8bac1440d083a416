#include "support/printers.h"
#include "workflow/file_table_model.h"

#include <gtest/gtest.h>
#include <QSignalSpy>

namespace velto {
namespace {

// A model speaking English.
class EnglishTable : public FileTableModel {
public:
    EnglishTable() : FileTableModel([this]() -> const AppLocalizations& { return *m_english; }) {}

private:
    std::unique_ptr<AppLocalizations> m_english = lookupAppLocalizations(AppLocale("en"));
};

FileModel photo(int number, std::optional<QString> model = std::nullopt)
{
    const QString name = QString("IMG_%1.dng").arg(number);
    return FileModel({.path = "/card/" + name,
                      .name = name,
                      .extension = "dng",
                      .size = 2048,
                      .exifMake = model ? std::optional<QString>("SONY") : std::nullopt,
                      .exifModel = model});
}

QList<FileModel> photos(int count)
{
    QList<FileModel> files;
    for (int i = 0; i < count; ++i)
        files << photo(i);
    return files;
}

// The rows each dataChanged emission covered, as "first-last".
QStringList changedRows(const QSignalSpy& spy)
{
    QStringList rows;
    for (const QList<QVariant>& emission : spy) {
        const auto topLeft = emission.at(0).value<QModelIndex>();
        const auto bottomRight = emission.at(1).value<QModelIndex>();
        EXPECT_EQ(topLeft.column(), 0);
        EXPECT_EQ(bottomRight.column(), FileTableModel::columnCountValue - 1);
        rows << QString("%1-%2").arg(topLeft.row()).arg(bottomRight.row());
    }
    return rows;
}

TEST(FileTableModel, AReportForOneOfAThousandFilesChangesThatRowAlone)
{
    EnglishTable model;
    model.append(photos(1000));
    model.beginRun(model.files());
    QSignalSpy changed(&model, &FileTableModel::dataChanged);

    model.setProgress("/card/IMG_737.dng", FileProgress::writingStarted());
    EXPECT_EQ(changedRows(changed), QStringList({"737-737"}));
    EXPECT_EQ(model.index(737, FileTableModel::actionsColumn).data(), "Writing 50.0%");
    EXPECT_EQ(model.progressOf(737), FileProgress::writingStarted());

    // An EXIF result is one row too; a report for a file no longer listed changes none.
    changed.clear();
    model.setRead(12, photo(12, "ILCE-7M4"), std::nullopt);
    model.setProgress("/elsewhere/IMG_1.dng", FileProgress::done());
    EXPECT_EQ(changedRows(changed), QStringList({"12-12"}));
    EXPECT_EQ(model.index(12, FileTableModel::deviceColumn).data(), "SONY ILCE-7M4");
    EXPECT_EQ(model.progress().size(), 2) << "kept by path";

    // A new run clears the reports of the rows that had one.
    changed.clear();
    model.clearProgress();
    EXPECT_EQ(changedRows(changed), QStringList({"737-737"}));
    EXPECT_EQ(model.progressOf(737), std::nullopt);
}

TEST(FileTableModel, PicksInsertRowsAndRemovalsRemoveThem)
{
    EnglishTable model;
    QSignalSpy inserted(&model, &FileTableModel::rowsInserted);
    QSignalSpy removed(&model, &FileTableModel::rowsRemoved);
    model.append(photos(3));
    model.append({photo(3), photo(4)});
    ASSERT_EQ(inserted.size(), 2);
    EXPECT_EQ(inserted.at(1).at(1).toInt(), 3);
    EXPECT_EQ(inserted.at(1).at(2).toInt(), 4);
    EXPECT_EQ(model.rowCount(), 5);

    model.removeAt(1);
    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(removed.at(0).at(1).toInt(), 1);
    // Rows after the removed one are found at their new place.
    EXPECT_EQ(model.rowOf("/card/IMG_4.dng"), 3);
    EXPECT_EQ(model.rowOf("/card/IMG_1.dng"), std::nullopt);
    EXPECT_EQ(model.index(3, FileTableModel::indexColumn).data(), 4);
    model.removeAt(7);
    EXPECT_EQ(removed.size(), 1) << "an index outside the list is ignored";

    model.clear();
    ASSERT_EQ(removed.size(), 2);
    EXPECT_EQ(removed.at(1).at(2).toInt(), 3);
    EXPECT_TRUE(model.isEmpty());
    EXPECT_EQ(model.rowOf("/card/IMG_0.dng"), std::nullopt);
}

TEST(FileTableModel, CellsShowTheFileItsCameraAndItsProgressDuringARun)
{
    EnglishTable model;
    const FileModel own =
        photo(1).copyWith({.customBrand = "Nikon", .customModel = "Z8", .useCustomCamera = true});
    const FileModel brandOnly =
        photo(2).copyWith({.customBrand = "Nikon", .useCustomCamera = true});
    model.append({own, brandOnly, photo(3)});
    model.setRead(2, photo(3, "ILCE-1"), std::nullopt);
    const auto cell = [&](int row, FileTableModel::Column column) {
        return model.index(row, column).data().toString();
    };
    EXPECT_EQ(cell(0, FileTableModel::nameColumn), "IMG_1.dng");
    EXPECT_EQ(cell(0, FileTableModel::sizeColumn), "2.0KB");
    EXPECT_EQ(cell(0, FileTableModel::indexColumn), "1");
    EXPECT_EQ(cell(0, FileTableModel::deviceColumn), "Loading…") << "not read yet";
    EXPECT_EQ(cell(0, FileTableModel::capturedColumn), "Loading…");
    EXPECT_TRUE(model.isUnread(0));
    EXPECT_FALSE(model.isUnread(2));
    EXPECT_EQ(cell(2, FileTableModel::deviceColumn), "SONY ILCE-1");
    // A photo rewritten before says where from, to the mouse and to a screen reader.
    FileModel::Fields rewritten = photo(3, "ILCE-1").fields();
    rewritten.originalCamera = "Canon EOS 350D (Canon EOS 350D DIGITAL)";
    model.setRead(2, FileModel(rewritten), std::nullopt);
    for (const int role : {int(Qt::ToolTipRole), int(Qt::AccessibleTextRole)}) {
        EXPECT_EQ(model.index(2, FileTableModel::deviceColumn).data(role),
                  "SONY ILCE-1\nRewritten from Canon EOS 350D (Canon EOS 350D DIGITAL)");
    }
    EXPECT_EQ(cell(2, FileTableModel::deviceColumn), "SONY ILCE-1")
        << "the cell itself is as it was";

    EXPECT_EQ(cell(0, FileTableModel::cameraColumn), "Nikon Z8");
    EXPECT_EQ(cell(1, FileTableModel::cameraColumn), "Select Model")
        << "no model, no global camera";
    QSignalSpy changed(&model, &FileTableModel::dataChanged);
    model.setGlobalCamera("Sony", "α1");
    EXPECT_EQ(changedRows(changed), QStringList({"0-2"}));
    EXPECT_EQ(cell(1, FileTableModel::cameraColumn), "Nikon α1")
        << "each part falls back on its own, as the run writes it";
    EXPECT_EQ(cell(2, FileTableModel::cameraColumn), "Sony α1");
    EXPECT_EQ(cell(0, FileTableModel::cameraColumn), "Nikon Z8");

    EXPECT_EQ(cell(2, FileTableModel::actionsColumn), "") << "no status before a run";
    EXPECT_EQ(model.index(2, FileTableModel::actionsColumn).data(Qt::AccessibleTextRole), "Remove");
    model.beginRun(model.files());
    model.setProgress("/card/IMG_3.dng", FileProgress::done());
    EXPECT_EQ(cell(2, FileTableModel::actionsColumn), "Done 100.0%");
    EXPECT_EQ(cell(0, FileTableModel::actionsColumn), "Queued…") << "no report yet";
    EXPECT_EQ(model.headerData(FileTableModel::capturedColumn, Qt::Horizontal), "Captured At");
}

TEST(FileTableModel, EachRowKeepsItsLastOutcomeUntilItsFileOrCameraChanges)
{
    EnglishTable model;
    model.append(photos(5));
    for (int row = 0; row < 5; ++row)
        model.setRead(row, std::nullopt,
                      row == 4 ? std::optional<QString>("File is empty") : std::nullopt);
    model.setGlobalCamera("Sony", "α1");
    model.setOutputLocationSource([] { return OutputLocation{OutputMode::custom, "/out"}; });
    const auto cell = [&](int row, int role = Qt::DisplayRole) {
        return model.index(row, FileTableModel::actionsColumn).data(role).toString();
    };
    EXPECT_EQ(cell(4), "Not readable: File is empty") << "said at once, before any run";
    EXPECT_EQ(model.index(0, FileTableModel::nameColumn).data(Qt::AccessibleDescriptionRole),
              "Output: /out/IMG_0_modified.dng");

    model.beginRun(model.files().mid(0, 4));
    EXPECT_EQ(cell(0), "Queued…");
    const QList<ProcessResult> results{
        {FileOutcome::done, "", "/card/IMG_0.dng", "/out/IMG_0_modified.dng", std::nullopt},
        {FileOutcome::failed, "", "/card/IMG_1.dng", std::nullopt, "ExifTool said no"},
        {FileOutcome::skipped, "", "/card/IMG_2.dng", std::nullopt, "the output exists"},
        {FileOutcome::cancelled, "", "/card/IMG_3.dng", std::nullopt, "the run was cancelled"},
    };
    for (const ProcessResult& result : results)
        model.setOutcome(result);
    model.endRun();
    const struct {
        int row;
        FileTableModel::RowStatus status;
        const char* text;
        const char* tooltip;
    } cases[] = {
        {0, FileTableModel::RowStatus::done, "Done: IMG_0_modified.dng",
         "Output: /out/IMG_0_modified.dng"},
        {1, FileTableModel::RowStatus::failed, "Failed: ExifTool said no",
         "Failed: ExifTool said no"},
        {2, FileTableModel::RowStatus::skipped, "Skipped: the output exists",
         "Skipped: the output exists"},
        {3, FileTableModel::RowStatus::stopped, "Stopped", "Stopped"},
        {4, FileTableModel::RowStatus::notReadable, "Not readable: File is empty",
         "Not readable: File is empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(model.rowStatus(c.row), c.status);
        EXPECT_EQ(cell(c.row), c.text);
        EXPECT_EQ(cell(c.row, Qt::ToolTipRole), c.tooltip);
        EXPECT_EQ(cell(c.row, Qt::AccessibleTextRole), QString(c.text) + "; Remove");
        EXPECT_EQ(cell(c.row, FileTableModel::copyTextRole), c.text);
    }

    // A file's own camera forgets its outcome; a new global camera forgets those of the
    // rows that follow it.
    model.replace(1, model.file(1).copyWith(
                         {.customBrand = "Nikon", .customModel = "Z8", .useCustomCamera = true}));
    EXPECT_EQ(model.rowStatus(1), FileTableModel::RowStatus::none);
    EXPECT_EQ(model.rowStatus(0), FileTableModel::RowStatus::done);
    model.setGlobalCamera("Canon", "EOS R5");
    EXPECT_EQ(model.rowStatus(0), FileTableModel::RowStatus::none);
    EXPECT_EQ(model.rowStatus(4), FileTableModel::RowStatus::notReadable);
}

TEST(FileTableModel, TheDeviceNamesTheCameraOnceAsItNamesItself)
{
    const struct {
        std::optional<QString> make;
        std::optional<QString> model;
        const char* device;
    } cases[] = {
        {"Canon", "Canon EOS R5", "Canon EOS R5"},
        {"NIKON CORPORATION", "NIKON Z 9", "NIKON Z 9"},
        {"SONY", "ILCE-7M4", "SONY ILCE-7M4"},
        {"Panasonic", "DC-GH7", "Panasonic DC-GH7"},
        {std::nullopt, "X-T5", "X-T5"},
        {"FUJIFILM", "", "FUJIFILM"},
        {std::nullopt, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        const FileModel file({.path = "/card/a.dng",
                              .name = "a.dng",
                              .extension = "dng",
                              .size = 1,
                              .exifMake = c.make,
                              .exifModel = c.model});
        EXPECT_EQ(FileTableModel::deviceText(file), c.device);
    }
}

} // namespace
} // namespace velto

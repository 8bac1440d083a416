#include "run/process_status.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

TEST(FileProgress, ReportsWithoutTextAreSharedInstances)
{
    struct Case {
        const FileProgress& (*report)();
        FileProcessStatus status;
        double percent;
    } const cases[] = {
        {&FileProgress::queued, FileProcessStatus::queued, 0},
        {&FileProgress::convertingStarted, FileProcessStatus::converting, 0},
        {&FileProgress::convertingFinished, FileProcessStatus::converting, 50},
        {&FileProgress::writingStarted, FileProcessStatus::writing, 50},
        {&FileProgress::done, FileProcessStatus::done, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.status).toStdString());
        EXPECT_EQ(&c.report(), &c.report());
        EXPECT_EQ(c.report().status(), c.status);
        EXPECT_EQ(c.report().percent(), c.percent);
        EXPECT_EQ(c.report().message(), std::nullopt);
    }
}

TEST(RecordTextForms, NameStatusesAndAbsentValues)
{
    EXPECT_EQ(FileProgress::done().toString(),
              "FileProgress(status: FileProcessStatus.done, percent: 100.0, message: null)");
    EXPECT_EQ(
        FileProgress(FileProcessStatus::failed, 85, "EXIF写入失败").toString(),
        "FileProgress(status: FileProcessStatus.failed, percent: 85.0, message: EXIF写入失败)");
    EXPECT_EQ(FileProgress(FileProcessStatus::converting, 12.5).toString(),
              "FileProgress(status: FileProcessStatus.converting, percent: 12.5, message: null)");
    EXPECT_EQ(toString(FileProcessStatus::skipped), "FileProcessStatus.skipped");

    const ProcessResult result{true, "处理完成", "/photos/IMG_1.CR3"};
    EXPECT_EQ(result.toString(),
              "ProcessResult(success: true, message: 处理完成, filePath: /photos/IMG_1.CR3, "
              "outputPath: null, effectiveBrand: null, effectiveModel: null)");
    const ProcessResult full{false, "DNG转换失败", "/a.ARW", "/out/a_modified.dng", "Sony", "α1"};
    EXPECT_EQ(full.toString(),
              "ProcessResult(success: false, message: DNG转换失败, filePath: /a.ARW, "
              "outputPath: /out/a_modified.dng, effectiveBrand: Sony, effectiveModel: α1)");
}

} // namespace
} // namespace velto

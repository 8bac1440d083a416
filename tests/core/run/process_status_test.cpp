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
        SCOPED_TRACE(int(c.status));
        EXPECT_EQ(&c.report(), &c.report());
        EXPECT_EQ(c.report().status(), c.status);
        EXPECT_EQ(c.report().percent(), c.percent);
        EXPECT_EQ(c.report().message(), std::nullopt);
    }
}

} // namespace
} // namespace velto

#include "exiftool/exiftool_client.h"
#include "settings/settings_keys.h"
#include "support/debug_log_capture.h"
#include "support/exiftool_fixture.h"
#include "support/printers.h"
#include "support/scoped_environment.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>
#include <QCoroTask>

namespace velto {
namespace {

class ExifToolClientTest : public testing::ExifToolFixture {};

QCoro::Task<> recordWhenDone(QCoro::Task<ExifToolBatchResult> batch, QStringList& order,
                             QString name, ExifToolBatchResult& result)
{
    result = co_await std::move(batch);
    order << name;
}

TEST_F(ExifToolClientTest, BatchesRunInCallOrderEachEndingAtItsOwnMarker)
{
    ExifToolClient client(m_locator);
    QStringList order;
    ExifToolBatchResult first, second, empty;
    const QStringList firstArgs{"-echo", "first batch"};
    const QStringList secondArgs{"-echo", "second batch", "-ver"};
    auto a = recordWhenDone(client.executeArgs(firstArgs), order, "first", first);
    auto b = recordWhenDone(client.executeArgs(secondArgs), order, "second", second);
    auto c = recordWhenDone(client.executeArgs({}), order, "empty", empty);
    testing::waitForTask(std::move(a));
    testing::waitForTask(std::move(b));
    testing::waitForTask(std::move(c));

    EXPECT_EQ(order, QStringList({"first", "second", "empty"}));
    EXPECT_TRUE(first.completed);
    EXPECT_EQ(first.output, QStringList{"first batch"});
    EXPECT_TRUE(second.completed);
    EXPECT_EQ(second.output, QStringList({"second batch", "12.57"}));
    EXPECT_TRUE(empty.completed);
    EXPECT_EQ(empty.output, QStringList());
    testing::waitForTask(client.dispose());
    EXPECT_FALSE(client.isStarted());
}

TEST_F(ExifToolClientTest, DisposeOfAnUnstartedClientReturnsAtOnce)
{
    ExifToolClient client(m_locator);
    testing::waitForTask(client.dispose());
    EXPECT_FALSE(client.isStarted());

    // A disposed client starts again on demand.
    testing::waitForTask(client.start());
    EXPECT_TRUE(client.isStarted());
    testing::waitForTask(client.dispose());
    const QStringList args{"-echo", "again"};
    EXPECT_EQ(testing::waitForTask(client.executeArgs(args)).output, QStringList{"again"});
    testing::waitForTask(client.dispose());
}

TEST_F(ExifToolClientTest, ASecondDisposeWhileTheFirstWaitsIsHarmless)
{
    ExifToolClient client(m_locator);
    testing::waitForTask(client.start());
    auto first = client.dispose();
    auto second = client.dispose();
    testing::waitForTask(std::move(second));
    testing::waitForTask(std::move(first));
    EXPECT_FALSE(client.isStarted());
    testing::waitForTask(client.dispose());
}

TEST_F(ExifToolClientTest, StandardErrorGoesToTheDebugLogAndToItsOwnBatch)
{
    testing::DebugLogCapture log;
    ExifToolClient client(m_locator);
    const QStringList firstArgs{"-echo2", "to stderr", "-echo", "out"};
    const QStringList secondArgs{"-echo", "quiet"};
    const ExifToolBatchResult first = testing::waitForTask(client.executeArgs(firstArgs));
    const ExifToolBatchResult second = testing::waitForTask(client.executeArgs(secondArgs));
    testing::waitForTask(client.dispose());
    EXPECT_TRUE(first.completed);
    EXPECT_EQ(first.errors, QStringList{"to stderr"});
    EXPECT_EQ(first.output, QStringList{"out"});
    EXPECT_EQ(second.errors, QStringList());
    EXPECT_EQ(log.lines().filter("ExifTool stderr: "), QStringList{"ExifTool stderr: to stderr"})
        << "end markers are not logged";
}

TEST_F(ExifToolClientTest, AProcessThatEndsMidBatchFinishesItAndLaterOnesUncompleted)
{
    m_store.values.insert(settings::kExifToolPath,
                          writeScript("dying-exiftool", "read -r line\necho partial\nexit 3\n"));
    ExifToolClient client(m_locator);
    const QStringList args{"-ver"};
    const ExifToolBatchResult first = testing::waitForTask(client.executeArgs(args));
    EXPECT_FALSE(first.completed);
    EXPECT_EQ(first.output, QStringList{"partial"});
    EXPECT_FALSE(testing::waitForTask(client.executeArgs(args)).completed);
    testing::waitForTask(client.dispose());
}

TEST_F(ExifToolClientTest, AProgramThatCannotStartFailsTheBatch)
{
    m_store.values.insert(settings::kExifToolPath, path("missing-exiftool"));
    testing::ScopedEnvironment environment;
    environment.set("PATH", m_dir.path().toUtf8());
    environment.set("HOME", m_dir.path().toUtf8());
    ExifToolClient client(m_locator);
    const QStringList args{"-ver"};
    EXPECT_THROW(testing::waitForTask(client.executeArgs(args)), std::exception);
    EXPECT_FALSE(client.isStarted());
}

} // namespace
} // namespace velto

// Reading through the pool of stay-open ExifTool processes: a process that dies, the bound
// on processes, and none left behind.

#include "exiftool/exiftool_service.h"
#include "settings/settings_keys.h"
#include "support/exiftool_fixture.h"
#include "support/file_contents.h"
#include "support/process_check.h"
#include "support/scoped_environment.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTest>

namespace velto {
namespace {

using testing::waitForTask;

// ExifTool's stay-open conversation, as far as reads need it: a summary for each file of a
// batch, each batch closed by its markers. It writes its process id to $POOL_LOG when it
// starts and dies in the middle of a batch with a file whose name holds "die"; it never
// answers a batch with one whose name holds "stall".
const char* const kStandInStayOpen = R"(echo $$ >> "$POOL_LOG"
next=""; files=""
while IFS= read -r line; do
  case "$next" in
    echo3) marker3=$line; next=""; continue ;;
    echo4) marker4=$line; next=""; continue ;;
    stay) [ "$line" = false ] && exit 0; next=""; continue ;;
  esac
  case "$line" in
    -echo3) next=echo3 ;;
    -echo4) next=echo4 ;;
    -stay_open) next=stay ;;
    -execute)
      case "$files" in *die*) exit 3 ;; *stall*) sleep 600 ;; esac
      printf '%s' "$files" | { sep="["; while IFS= read -r f; do
        printf '%s{"SourceFile": "%s", "Make": "Stand-in", "MIMEType": "image/x-adobe-dng"}' "$sep" "$f"
        sep=","; done; echo "]"; }
      echo "$marker3"; echo "$marker4" >&2; echo "{ready}"; files="" ;;
    -*) ;;
    *) files="$files$line
" ;;
  esac
done
)";

class ExifToolReadPoolTest : public testing::ExifToolFixture {
protected:
    void SetUp() override
    {
        ExifToolFixture::SetUp();
        m_environment.set("POOL_LOG", path("pool.log").toUtf8());
        m_store.values.insert(settings::kExifToolPath, writeScript("stay-open", kStandInStayOpen));
        for (const char* name : {"IMG_1.dng", "IMG_2.dng", "die.dng", "stall.dng"}) {
            QFile file(path(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }

    QList<qint64> started() const { return testing::announcedProcesses(path("pool.log")); }

    testing::ScopedEnvironment m_environment;
};

TEST_F(ExifToolReadPoolTest, AProcessThatDiesFailsItsReadAndIsReplaced)
{
    ExifToolService service(m_locator);
    const auto make = [&](const char* name) {
        return waitForTask(service.readExif(path(name)));
    };
    EXPECT_EQ(ExifToolService::cameraMakeOf(make("IMG_1.dng").tags), "Stand-in");
    const ExifToolService::ExifRead died = make("die.dng");
    EXPECT_EQ(died.error, "ExifTool ended before finishing the read");
    EXPECT_EQ(ExifToolService::cameraMakeOf(make("IMG_2.dng").tags), "Stand-in");
    ASSERT_EQ(started().size(), 2);
    EXPECT_FALSE(testing::isAlive(started().first()));
    EXPECT_EQ(service.readPool().processCount(), 1);
}

TEST_F(ExifToolReadPoolTest, AReadWithoutAnswerFailsAndItsProcessIsReplaced)
{
    ExifToolService service(m_locator, 1, std::chrono::seconds(2),
                            AnswerLimit{std::chrono::seconds(2), std::chrono::milliseconds(0)});
    const ExifToolService::ExifRead stalled = waitForTask(service.readExif(path("stall.dng")));
    EXPECT_EQ(stalled.error, "ExifTool gave no answer within 2 s and was ended");
    EXPECT_EQ(ExifToolService::cameraMakeOf(waitForTask(service.readExif(path("IMG_1.dng"))).tags),
              "Stand-in");
    ASSERT_EQ(started().size(), 2);
    EXPECT_TRUE(testing::allGone({started().first()}));
}

TEST_F(ExifToolReadPoolTest, ABatchReadsTogetherAndOnlyAFileThatHangsOrKillsExifToolFails)
{
    ExifToolService service(m_locator, 1, std::chrono::seconds(2),
                            AnswerLimit{std::chrono::seconds(2), std::chrono::milliseconds(0)});
    const QStringList files{path("IMG_1.dng"), path("stall.dng"), path("IMG_2.dng"),
                            path("none.dng"), path("die.dng")};
    const QList<ExifToolService::ExifRead> reads =
        waitForTask(service.readExifBatch(files, {"Make"}));
    ASSERT_EQ(reads.size(), 5);
    EXPECT_EQ(ExifToolService::cameraMakeOf(reads.at(0).tags), "Stand-in");
    EXPECT_EQ(reads.at(1).error, "ExifTool gave no answer within 2 s and was ended");
    EXPECT_EQ(ExifToolService::cameraMakeOf(reads.at(2).tags), "Stand-in");
    EXPECT_TRUE(reads.at(3).error) << "no such file";
    EXPECT_EQ(reads.at(4).error, "ExifTool ended before finishing the read");

    // Files that read well share one command.
    const qsizetype before = started().size();
    const QList<ExifToolService::ExifRead> good =
        waitForTask(service.readExifBatch({path("IMG_1.dng"), path("IMG_2.dng")}, {}));
    EXPECT_FALSE(good.at(0).error || good.at(1).error);
    EXPECT_LE(started().size(), before + 1);
}

TEST_F(ExifToolReadPoolTest, ReadsAtOnceShareAtMostThePoolsProcesses)
{
    ExifToolService service(m_locator, 2);
    std::vector<QCoro::Task<ExifToolService::ExifRead>> reads;
    for (int i = 0; i < 8; ++i)
        reads.push_back(service.readExif(path(i % 2 ? "IMG_1.dng" : "IMG_2.dng")));
    for (auto& read : reads)
        EXPECT_FALSE(waitForTask(std::move(read)).error);
    EXPECT_EQ(started().size(), 2);
}

TEST_F(ExifToolReadPoolTest, NoProcessOutlivesTheIdleTimeOrTheService)
{
    {
        ExifToolService service(m_locator, 4, std::chrono::milliseconds(50));
        EXPECT_FALSE(waitForTask(service.readExif(path("IMG_1.dng"))).error);
        ASSERT_EQ(started().size(), 1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return service.readPool().processCount() == 0; }));
        EXPECT_TRUE(testing::allGone(started()));

        // Idle pools start again when reads come; the service's end lets them leave.
        ExifToolService lasting(m_locator, 4, std::chrono::hours(1));
        std::vector<QCoro::Task<ExifToolService::ExifRead>> reads;
        for (const char* name : {"IMG_1.dng", "IMG_2.dng"})
            reads.push_back(lasting.readExif(path(name)));
        for (auto& read : reads)
            waitForTask(std::move(read));
        ASSERT_EQ(started().size(), 3);
        EXPECT_TRUE(testing::isAlive(started().last()));
    }
    EXPECT_TRUE(testing::allGone(started()));
}

TEST_F(ExifToolReadPoolTest, AServiceEndingDuringAReadLetsItFinishThenItsProcessLeaves)
{
    auto service = std::make_unique<ExifToolService>(m_locator, 4, std::chrono::hours(1));
    auto read = service->readExif(path("IMG_1.dng"));
    service.reset();
    EXPECT_FALSE(waitForTask(std::move(read)).error);
    ASSERT_EQ(started().size(), 1);
    EXPECT_TRUE(testing::allGone(started()));
}

} // namespace
} // namespace velto

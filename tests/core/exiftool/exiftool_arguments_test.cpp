#include "exiftool/exiftool_arguments.h"
#include "exiftool/exiftool_client.h"
#include "support/exiftool_fixture.h"
#include "support/printers.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

enum class Sent { plain, escaped, refused };

struct ArgumentCase : testing::NamedCase<ArgumentCase> {
    QString argument;
    Sent sent;
};

const ArgumentCase kArguments[] = {
    {{"ordinary"}, "-exif:Model=ILCE-7RM5", Sent::plain},
    {{"spacesAndGreek"}, "/Volumes/Card 1/α7 IV/中文 a=b.dng", Sent::plain},
    {{"dollarAndAt"}, "/tmp/$HOME@x.dng", Sent::plain},
    {{"trailingSpace"}, "value ", Sent::plain},
    {{"leadingSpace"}, " lead.dng", Sent::escaped},
    {{"leadingTab"}, "\ttab", Sent::escaped},
    {{"leadingHash"}, "#1.dng", Sent::escaped},
    {{"carriageReturn"}, "trail\r", Sent::escaped},
    {{"lineFeedInjection"}, "x.dng\n-o\n/tmp/other.dng", Sent::escaped},
    {{"spaceBeforeEquals"}, "-Make =SONY", Sent::escaped},
    {{"spaceAfterEquals"}, "-Make= SONY", Sent::escaped},
    {{"empty"}, "", Sent::escaped},
    {{"backslashes"}, "a\\nb\\", Sent::plain},
    {{"backslashesEscaped"}, " a\\nb\\", Sent::escaped},
    {{"quotesWithLineFeed"}, "say \"hi\"\n", Sent::escaped},
    {{"lineFeedAndDollar"}, "x\n$y", Sent::refused},
    {{"hashAndAt"}, "#@x", Sent::refused},
};

class ExifToolArgumentTest : public testing::ExifToolFixture,
                             public ::testing::WithParamInterface<ArgumentCase> {};

TEST_P(ExifToolArgumentTest, ReachesExifToolExactlyOrIsRefused)
{
    const ArgumentCase& c = GetParam();
    if (c.sent == Sent::refused) {
        EXPECT_THROW(encodeExifToolArgument(c.argument), UnsafeExifToolArgument);
    } else {
        const QByteArray line = encodeExifToolArgument(c.argument);
        EXPECT_EQ(line.startsWith("#[CSTR]"), c.sent == Sent::escaped) << line.toStdString();
        EXPECT_FALSE(line.contains('\n') || line.contains('\r'));
    }

    // ExifTool echoes the argument back as it read it.
    ExifToolClient client(m_locator);
    const QStringList arguments{"-echo", c.argument};
    if (c.sent == Sent::refused) {
        EXPECT_THROW(testing::waitForTask(client.executeArgs(arguments)), UnsafeExifToolArgument);
        EXPECT_FALSE(client.isStarted()) << "nothing of a refused batch is sent";
    } else {
        const ExifToolBatchResult result = testing::waitForTask(client.executeArgs(arguments));
        EXPECT_TRUE(result.completed);
        EXPECT_EQ(result.output.join(u'\n'), c.argument);
    }
    testing::waitForTask(client.dispose());
}

INSTANTIATE_TEST_SUITE_P(Arguments, ExifToolArgumentTest, ::testing::ValuesIn(kArguments),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace velto

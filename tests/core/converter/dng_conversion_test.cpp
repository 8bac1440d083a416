#include "converter/dng_conversion.h"
#include "converter/dng_converter_resolver.h"
#include "settings/settings_keys.h"
#include "support/debug_log_capture.h"
#include "support/dng_writer.h"
#include "support/exiftool_fixture.h"
#include "support/printers.h"
#include "support/scoped_environment.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

namespace velto {
namespace {

// Stand-ins for Adobe DNG Converter: each honours "-fl -d DIR INPUT" and behaves as named.
const QByteArray kCheckArguments =
    "[ \"$1\" = -fl ] && [ \"$2\" = -d ] && [ -d \"$3\" ] || { echo \"bad arguments: $*\" >&2; "
    "exit 9; }\n";
// A DNG made from $TEMPLATE_DNG that says at its end which input it came from.
const QByteArray kDngOf =
    "dngof() { cp \"$TEMPLATE_DNG\" \"$2\" && printf 'DNG of %s' \"$1\" >> \"$2\"; }\n";
// Like the real converter: the input's name with its last extension replaced by ".dng".
const QByteArray kWritesDng = kCheckArguments + kDngOf +
                              "name=$(basename \"$4\")\n"
                              "dngof \"$4\" \"$3/${name%.*}.dng\"\n";
// Two conversions that overlap for certain: the ARW conversion writes its output and waits until
// the other has written its own into the same folder and exited ($HANDSHAKE holds the signals).
const QByteArray kOverlapping =
    kCheckArguments + kDngOf +
    "name=$(basename \"$4\")\nout=\"$3/${name%.*}.dng\"\n"
    "waitfor() { while [ ! -e \"$HANDSHAKE/$1\" ]; do sleep 0.01; done; }\n"
    "case \"$4\" in\n"
    "  *.ARW) dngof \"$4\" \"$out\"; : > \"$HANDSHAKE/first-wrote\"; waitfor second-done ;;\n"
    "  *) waitfor first-wrote; dngof \"$4\" \"$out\"; : > \"$HANDSHAKE/second-done\" ;;\n"
    "esac\n";
const QByteArray kFails = kCheckArguments + "echo 'cannot read the raw data' >&2\nexit 3\n";
const QByteArray kWritesNothing = kCheckArguments + "exit 0\n";
const QByteArray kWritesAnotherName =
    kCheckArguments + kDngOf + "dngof \"$4\" \"$3/Converted Output.DNG\"\n";
// Exit with success after writing something that is not a DNG.
const QByteArray kWritesTiff =
    kCheckArguments + "printf 'II*\\000\\010\\000\\000\\000\\000\\000' > \"$3/x.dng\"\n";
const QByteArray kWritesJpeg =
    kCheckArguments + "printf '\\377\\330\\377\\340 JFIF' > \"$3/x.dng\"\n";
const QByteArray kWritesEmpty = kCheckArguments + ": > \"$3/x.dng\"\n";

class DngConversionTest : public testing::ExifToolFixture {
protected:
    void SetUp() override
    {
        ExifToolFixture::SetUp();
        m_environment.unset("DNG_CONVERTER_PATH");
        m_environment.set("HOME", path("home").toUtf8());
        m_environment.set("TEMPLATE_DNG", path("template.dng").toUtf8());
        ASSERT_TRUE(testing::writeTestDng(path("template.dng")));
    }

    // Installs a stand-in as the converter to use.
    void useConverter(const QByteArray& body)
    {
        m_environment.set("DNG_CONVERTER_PATH", writeScript("converter", body).toUtf8());
    }

    QString input(const QString& relative, const QByteArray& content = "raw data")
    {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).path());
        QFile created(file);
        created.open(QIODevice::WriteOnly);
        created.write(content);
        return file;
    }

    static QByteArray contentOf(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // Which input a stand-in's DNG was made from.
    static QByteArray madeFrom(const QString& file)
    {
        const QByteArray content = contentOf(file);
        const qsizetype at = content.lastIndexOf("DNG of ");
        return at < 0 ? QByteArray("<not a stand-in DNG>") : content.mid(at);
    }

    // A conversion with the converter a run would find now.
    DngConversion conversion() { return DngConversion(m_resolver.detect().path); }

    StepOutcome convert(const QString& from, const QString& to)
    {
        return testing::waitForTask(conversion().convertRawToDng(from, to));
    }

    testing::ScopedEnvironment m_environment;
    DngConverterResolver m_resolver{m_store, path("Applications")};
};

TEST_F(DngConversionTest, DngInputsOfAnyCaseAreCopiedWithoutAConverter)
{
    testing::DebugLogCapture log;
    const char* const names[] = {"IMG_1.dng", "IMG_2.DNG", "IMG_3.Dng", "x.CR3.dng"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const QString source = input(QString("in/") + name, name);
        const QString output = path(QString("new/folder/") + name + "_temp.dng");
        EXPECT_TRUE(convert(source, output).succeeded());
        EXPECT_EQ(contentOf(output), name);
        EXPECT_EQ(contentOf(source), name);
    }
    EXPECT_FALSE(log.contains("Adobe DNG Converter")) << log.lines().join('\n').toStdString();
}

TEST_F(DngConversionTest, OnlyTheLastExtensionMakesADng)
{
    // The only dot is in a folder name: this is no DNG, so the converter is asked for.
    testing::DebugLogCapture log;
    EXPECT_EQ(convert(input("shots.dng/IMG_1"), path("out/IMG_1_temp.dng")),
              StepOutcome::failed("Adobe DNG Converter was not found"));
    EXPECT_TRUE(log.contains("DEBUG: 未检测到可用的 Adobe DNG Converter"));
    EXPECT_FALSE(QFile::exists(path("out/IMG_1_temp.dng")));
}

TEST_F(DngConversionTest, AMissingInputIsReported)
{
    testing::DebugLogCapture log;
    EXPECT_EQ(convert(path("nowhere.CR3"), path("out/nowhere_temp.dng")),
              StepOutcome::failed("The photo is missing: " + path("nowhere.CR3")));
    EXPECT_TRUE(log.contains("输入文件不存在: " + path("nowhere.CR3")));
}

TEST_F(DngConversionTest, TheConvertersOutputIsMovedToTheRequestedPath)
{
    useConverter(kWritesDng);
    // A file standing in the output folder before the run is never taken or touched.
    const QString before = input("out/IMG_1.dng", "stood here before");
    const QString source = input("photos/IMG_1.CR3");
    testing::DebugLogCapture log;
    EXPECT_TRUE(convert(source, path("out/IMG_1.dng.part")).succeeded());
    EXPECT_EQ(madeFrom(path("out/IMG_1.dng.part")), "DNG of " + source.toUtf8());
    EXPECT_EQ(contentOf(before), "stood here before");
    EXPECT_TRUE(
        log.contains("DEBUG: 开始DNG转换: " + source + " -> " + path("out/IMG_1.dng.part")));
    EXPECT_TRUE(log.contains("DEBUG: Adobe DNG Converter转换成功"));
    EXPECT_TRUE(log.contains("DEBUG: 使用Adobe DNG Converter成功"));
    // The converter's working folder is gone: the output folder holds what it held, plus
    // the result.
    EXPECT_EQ(QDir(path("out")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"IMG_1.dng", "IMG_1.dng.part"}));

    // Into a folder that does not exist yet, and over a file already at the output path.
    input("deep/er/IMG_1_temp.dng", "old");
    EXPECT_TRUE(convert(source, path("deep/er/IMG_1_temp.dng")).succeeded());
    EXPECT_EQ(madeFrom(path("deep/er/IMG_1_temp.dng")), "DNG of " + source.toUtf8());
    EXPECT_TRUE(convert(source, path("new/a/b/IMG_1_temp.dng")).succeeded());
}

TEST_F(DngConversionTest, AnOutputUnderAnotherNameIsFoundByTheListing)
{
    struct Case {
        const char* name;
        QByteArray converter;
        const char* input;
        const char* found; // file name the listing reports
    } const cases[] = {
        {"dotsInTheName", kWritesDng, "photos/trip.day1.CR3", "trip.day1.dng"},
        {"anotherName", kWritesAnotherName, "photos/IMG_7.ARW", "Converted Output.DNG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useConverter(c.converter);
        const QString source = input(c.input);
        const QString output = path(QString("out-%1/result_temp.dng").arg(c.name));
        testing::DebugLogCapture log;
        EXPECT_TRUE(convert(source, output).succeeded());
        EXPECT_EQ(madeFrom(output), "DNG of " + source.toUtf8());
        EXPECT_TRUE(log.contains("DEBUG: 未找到期望的输出文件，检查目录中的所有DNG文件"));
        EXPECT_TRUE(log.contains("DEBUG: 找到DNG文件: ")) << log.lines().join('\n').toStdString();
        EXPECT_TRUE(log.contains(QString("/") + c.found));
        EXPECT_TRUE(log.contains("DEBUG: Adobe DNG Converter转换成功（使用找到的DNG文件）"));
    }
}

TEST_F(DngConversionTest, AConverterThatFailsOrWritesNothingSaysWhy)
{
    struct Case {
        const char* name;
        QByteArray converter;
        const char* logged;
        const char* reason;
    } const cases[] = {
        {"nonZeroExit", kFails, "DEBUG: Adobe DNG Converter执行失败: cannot read the raw data",
         "Adobe DNG Converter exited with status 3: cannot read the raw data"},
        {"nothingWritten", kWritesNothing,
         "DEBUG: Adobe DNG Converter执行成功但未找到任何DNG输出文件",
         "Adobe DNG Converter finished without writing a DNG file"},
        {"plainTiff", kWritesTiff, "DEBUG: Adobe DNG Converter的输出不是DNG: ",
         "Adobe DNG Converter did not write a DNG: it is a TIFF image without a DNG version"},
        {"jpeg", kWritesJpeg, "DEBUG: Adobe DNG Converter的输出不是DNG: ",
         "Adobe DNG Converter did not write a DNG: it is a JPEG image"},
        {"emptyFile", kWritesEmpty, "DEBUG: Adobe DNG Converter的输出不是DNG: ",
         "Adobe DNG Converter did not write a DNG: the file is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useConverter(c.converter);
        const QString source = input("photos/IMG_9.NEF");
        testing::DebugLogCapture log;
        EXPECT_EQ(convert(source, path("out/IMG_9_temp.dng")), StepOutcome::failed(c.reason));
        EXPECT_TRUE(log.contains(c.logged)) << log.lines().join('\n').toStdString();
        EXPECT_TRUE(log.contains("DEBUG: Adobe DNG Converter转换失败"));
        EXPECT_FALSE(QFile::exists(path("out/IMG_9_temp.dng")));
        EXPECT_EQ(contentOf(source), "raw data");
    }
    EXPECT_EQ(QDir(path("out")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
}

TEST_F(DngConversionTest, AConverterThatCannotStartIsReported)
{
    m_environment.set("DNG_CONVERTER_PATH", input("not-a-program", "").toUtf8());
    testing::DebugLogCapture log;
    const StepOutcome outcome = convert(input("photos/IMG_5.RAF"), path("out/IMG_5_temp.dng"));
    ASSERT_FALSE(outcome.succeeded());
    EXPECT_TRUE(outcome.failure->contains("not-a-program")) << outcome.failure->toStdString();
    EXPECT_TRUE(log.contains("DEBUG: Adobe DNG Converter调用异常: "));
}

QCoro::Task<> convertInto(const DngConversion& conversion, QString from, QString to, bool& result)
{
    result = (co_await conversion.convertRawToDng(from, to)).succeeded();
}

TEST_F(DngConversionTest, ConcurrentConversionsIntoOneFolderEachTakeTheirOwnOutput)
{
    useConverter(kOverlapping);
    QDir().mkpath(path("handshake"));
    m_environment.set("HANDSHAKE", path("handshake").toUtf8());
    // Both become IMG_1.dng in the converter's hands.
    const QString cr3 = input("a/IMG_1.CR3");
    const QString arw = input("b/IMG_1.ARW");
    bool first = false;
    bool second = false;
    const DngConversion run = conversion();
    auto one = convertInto(run, arw, path("out/IMG_1_temp.dng"), first);
    auto two = convertInto(run, cr3, path("out/IMG_1-2_temp.dng"), second);
    testing::waitForTask(std::move(one));
    testing::waitForTask(std::move(two));

    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
    EXPECT_EQ(madeFrom(path("out/IMG_1_temp.dng")), "DNG of " + arw.toUtf8());
    EXPECT_EQ(madeFrom(path("out/IMG_1-2_temp.dng")), "DNG of " + cr3.toUtf8());
}

} // namespace
} // namespace velto

// The last step of every output: one rename of the run's own file, never a copy over
// another path and never through a link.

#include "run/file_operations.h"
#include "support/file_contents.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>

namespace velto {
namespace {

void write(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

TEST(RenameFile, ReplacesOrKeepsWhatIsThereAndNeverFollowsALink)
{
    const struct {
        const char* name;
        const char* existing; // what is at the new name: nothing, "file" or "link"
        ExistingFile mode;
        bool moved;
    } cases[] = {
        {"free name", "", ExistingFile::keep, true},
        {"a file replaced", "file", ExistingFile::replace, true},
        {"a file kept", "file", ExistingFile::keep, false},
        {"a link replaced, not followed", "link", ExistingFile::replace, true},
        {"a link kept", "link", ExistingFile::keep, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString from = dir.filePath("1_temp.dng");
        const QString to = dir.filePath("IMG_1_modified.dng");
        const QString target = dir.filePath("someone else's.txt");
        write(from, "ours");
        write(target, "theirs");
        if (QByteArray(c.existing) == "file")
            write(to, "before");
        if (QByteArray(c.existing) == "link")
            ASSERT_TRUE(QFile::link(target, to));

        bool threw = false;
        try {
            renameFile(from, to, c.mode);
        } catch (const std::runtime_error& error) {
            threw = true;
            EXPECT_TRUE(QString(error.what()).endsWith(": File exists")) << error.what();
        }
        EXPECT_EQ(threw, !c.moved);
        EXPECT_EQ(QFile::exists(from), !c.moved);
        if (c.moved)
            EXPECT_EQ(testing::fileContents(to), "ours");
        EXPECT_EQ(testing::fileContents(target), "theirs") << "a link is never written through";
    }
}

TEST(SystemReason, IsEnglishAndSaysAFullDiskPlainly)
{
    EXPECT_EQ(systemReason(ENOSPC), "no space left on the device");
    EXPECT_EQ(systemReason(ENOENT), "No such file or directory");
}

} // namespace
} // namespace velto

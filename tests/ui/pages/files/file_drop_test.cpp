// Photos and folders dropped onto the window from a file manager.

#include "support/app_window_fixture.h"
#include "support/dng_writer.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

namespace velto {
namespace {

class FileDropTest : public testing::AppWindowFixture {
protected:
    QString file(const QString& relative, bool photo)
    {
        const QString path = m_dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        if (photo) {
            EXPECT_TRUE(testing::writeTestDng(path));
        } else {
            QFile text(path);
            EXPECT_TRUE(text.open(QIODevice::WriteOnly));
        }
        return path;
    }

    // Drags `paths` over the file page and drops them; whether the page took the drag.
    bool drop(const QStringList& paths)
    {
        QWidget* target = find("cameraProfileMatchingPage");
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        data.setUrls(urls);
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        const bool taken = enter.isAccepted();
        m_highlighted = find("dropHighlight")->isVisible();
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &dropped);
        EXPECT_FALSE(find("dropHighlight")->isVisible());
        return taken;
    }

    QStringList listed() const
    {
        QStringList names;
        for (const FileModel& file : workflow().fileTable().files())
            names << QDir(m_dir.path()).relativeFilePath(file.path());
        return names;
    }

    bool m_highlighted = false;
};

TEST_F(FileDropTest, DroppedPhotosAndFoldersAreAddedAndTheRestSkippedInOneBanner)
{
    const QString loose = file("loose/IMG_1.dng", true);
    file("card/DCIM/IMG_2.DNG", true);
    file("card/DCIM/100/IMG_3.Cr3", true);
    file("card/DCIM/100/IMG_3.xmp", false);
    file("card/readme.txt", false);
    const QString notes = file("notes.txt", false);

    const QVariant startFolder = m_fake.preferences->values.value(settings::kDefaultDirectory);
    EXPECT_TRUE(drop({loose}));
    EXPECT_TRUE(m_highlighted);
    EXPECT_TRUE(banner().isEmpty());
    EXPECT_TRUE(drop({m_dir.filePath("card"), notes, loose, m_dir.filePath("gone.dng")}));
    EXPECT_EQ(listed(),
              QStringList({"loose/IMG_1.dng", "card/DCIM/100/IMG_3.Cr3", "card/DCIM/IMG_2.DNG"}))
        << "the folder's photos in name order, the one already listed not again";
    EXPECT_EQ(banner(), "Skipped 4 items that are not RAW or DNG photos");
    EXPECT_TRUE(find("fileProcessingArea")->isVisible());
    // A drop does not change where the picker starts.
    EXPECT_EQ(m_fake.preferences->values.value(settings::kDefaultDirectory), startFolder);
}

TEST_F(FileDropTest, OnlyLocalFilesAreTaken)
{
    QWidget* target = find("cameraProfileMatchingPage");
    QMimeData text;
    text.setText("IMG_1.dng");
    QDragEnterEvent enter(target->rect().center(), Qt::CopyAction, &text, Qt::LeftButton,
                          Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    EXPECT_FALSE(enter.isAccepted());
    EXPECT_FALSE(find("dropHighlight")->isVisible());
}

} // namespace
} // namespace velto

#include "settings/qt_preference_store.h"
#include "support/printers.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace velto {
namespace {

class QtPreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString file() const { return m_dir.filePath("prefs/settings.ini"); }

    QTemporaryDir m_dir;
};

TEST_F(QtPreferenceStoreTest, TextsAndListsKeepTheirValueAndTypeAndAMismatchThrows)
{
    QtPreferenceStore store(file());
    EXPECT_EQ(store.getString("missing"), std::nullopt);
    EXPECT_EQ(store.getStringList("missing"), std::nullopt);

    const QStringList cases[] = {{}, {"Canon EOS R5"}, {"Sony α7 IV", "Nikon Z 8", "a,b"}};
    for (const QStringList& list : cases) {
        store.setStringList("favorite_models", list);
        EXPECT_EQ(store.getStringList("favorite_models"), list);
        EXPECT_THROW(store.getString("favorite_models"), PreferenceStoreError);
    }

    for (const QString& text : {QString(), QStringLiteral("/a, b/c"), QStringLiteral("繁體")}) {
        store.setString("default_directory", text);
        EXPECT_EQ(store.getString("default_directory"), text);
        EXPECT_THROW(store.getStringList("default_directory"), PreferenceStoreError);
    }

    store.remove("default_directory");
    EXPECT_EQ(store.getString("default_directory"), std::nullopt);
}

TEST_F(QtPreferenceStoreTest, ASecondStoreOnTheSameFileSeesTheValues)
{
    {
        QtPreferenceStore store(file());
        store.setString("locale_override", "zh_Hant");
        store.setStringList("favorite_models", {"Fujifilm X-T5"});
    }
    QFile written(file());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("locale_override=zh_Hant"));

    QtPreferenceStore reopened(file());
    EXPECT_EQ(reopened.getString("locale_override"), "zh_Hant");
    EXPECT_EQ(reopened.getStringList("favorite_models"), QStringList{"Fujifilm X-T5"});
}

// QSettings keeps what one process wrote in memory and would hide a value that does not
// read back from the file: each value is read from a copy of the file this process has
// never opened, as a new start of the application would.
TEST_F(QtPreferenceStoreTest, EveryListReadsBackAfterARestart)
{
    const QStringList lists[] = {
        {},
        {"Canon EOS R5"},
        {"@list"},
        {""},
        {"Sony α7 IV", "a,b", "say \"hi\"", "@at", "x=y;z", " spaced ", "back\\slash"},
    };
    int restart = 0;
    for (const QStringList& list : lists) {
        SCOPED_TRACE(list.join('|').toStdString());
        QtPreferenceStore(file()).setStringList("favorite_models", list);
        const QString restarted = m_dir.filePath(QString("restart-%1.ini").arg(restart++));
        ASSERT_TRUE(QFile::copy(file(), restarted));
        QtPreferenceStore afterRestart(restarted);
        EXPECT_EQ(afterRestart.getStringList("favorite_models"), list);
    }
}

TEST_F(QtPreferenceStoreTest, ListsWrittenByEarlierReleasesStillRead)
{
    QFile written(m_dir.filePath("earlier.ini"));
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.write("[General]\n"
                  "emptied=@@list\n"
                  "one=@@list, Canon EOS R5\n"
                  "two=@@list, Sony \xce\xb1\x37 IV, \"a,b\"\n"
                  "text=/Users/me\n");
    written.close();
    QtPreferenceStore store(written.fileName());
    EXPECT_EQ(store.getStringList("emptied"), QStringList());
    EXPECT_EQ(store.getStringList("one"), QStringList{"Canon EOS R5"});
    EXPECT_EQ(store.getStringList("two"), QStringList({"Sony α7 IV", "a,b"}));
    EXPECT_THROW(store.getStringList("text"), PreferenceStoreError);
}

TEST_F(QtPreferenceStoreTest, AWriteThatCannotReachTheDiskThrows)
{
    // A regular file where the settings folder should be: even root cannot write there.
    QFile blocker(m_dir.filePath("prefs"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    QtPreferenceStore store(file());
    EXPECT_THROW(store.setString("locale_override", "en"), PreferenceStoreError);
    EXPECT_THROW(store.setStringList("favorite_models", {"x"}), PreferenceStoreError);
}

} // namespace
} // namespace velto

#include "platform/qt_preference_store.h"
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

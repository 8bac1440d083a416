#include "camera/favorites_service.h"
#include "settings/qt_preference_store.h"
#include "settings/settings_keys.h"
#include "support/fake_platform.h"
#include "support/printers.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace velto {
namespace {

using testing::FakePreferenceStore;

QStringList stored(const FakePreferenceStore& store)
{
    return store.values.value(settings::kFavoriteModels).toStringList();
}

TEST(FavoritesService, ToggleAddsAtTheEndAndRemoves)
{
    FakePreferenceStore store;
    FavoritesService favorites(store);
    EXPECT_EQ(favorites.loadFavoriteModels(), QStringList());

    const QString sony = FavoritesService::entryFor("Sony", "α7R V");
    EXPECT_EQ(favorites.toggleFavorite(sony), QStringList{"Sony α7R V"});
    EXPECT_EQ(stored(store), QStringList{"Sony α7R V"});
    EXPECT_EQ(favorites.toggleFavorite(sony), QStringList());
    EXPECT_EQ(store.values.value(settings::kFavoriteModels).typeId(), QMetaType::QStringList);
    EXPECT_EQ(stored(store), QStringList());

    // A, B, then A removed and added again goes to the end.
    favorites.toggleFavorite("Nikon Z8");
    favorites.toggleFavorite("Canon EOS R5");
    favorites.toggleFavorite("Nikon Z8");
    EXPECT_EQ(favorites.toggleFavorite("Nikon Z8"), QStringList({"Canon EOS R5", "Nikon Z8"}));
    EXPECT_EQ(favorites.loadFavoriteModels(), QStringList({"Canon EOS R5", "Nikon Z8"}));
}

TEST(FavoritesService, DuplicatesInAStoredListAreDroppedKeepingTheFirst)
{
    FakePreferenceStore store;
    store.values.insert(settings::kFavoriteModels,
                        QStringList{"Nikon Z8", "Sony α1", "Nikon Z8", "Unknown Brand X"});
    FavoritesService favorites(store);
    EXPECT_EQ(favorites.loadFavoriteModels(),
              QStringList({"Nikon Z8", "Sony α1", "Unknown Brand X"}));

    favorites.toggleFavorite("Leica M8");
    EXPECT_EQ(stored(store), QStringList({"Nikon Z8", "Sony α1", "Unknown Brand X", "Leica M8"}));
}

TEST(FavoritesService, AModelWithSpacesSurvivesTheRoundTrip)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        QtPreferenceStore store(dir.filePath("settings.ini"));
        FavoritesService(store).toggleFavorite(
            FavoritesService::entryFor("Canon", "EOS R5 Mark II"));
    }
    QtPreferenceStore store(dir.filePath("settings.ini"));
    const QStringList loaded = FavoritesService(store).loadFavoriteModels();
    ASSERT_EQ(loaded.size(), 1);
    const auto [brand, model] = FavoritesService::splitEntry(loaded.first());
    EXPECT_EQ(brand, "Canon");
    EXPECT_EQ(model, "EOS R5 Mark II");
    EXPECT_EQ(FavoritesService::splitEntry("Leica"), std::make_pair(QString("Leica"), QString()));
}

TEST(FavoritesService, RemovingTheLastFavouriteLeavesAnEmptyListAfterARestart)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString entry = FavoritesService::entryFor("Nikon", "Z8");
    {
        QtPreferenceStore store(dir.filePath("settings.ini"));
        FavoritesService(store).toggleFavorite(entry);
        FavoritesService(store).toggleFavorite(entry);
    }
    // A copy this process never opened reads from the disk, as a new start would.
    ASSERT_TRUE(QFile::copy(dir.filePath("settings.ini"), dir.filePath("restarted.ini")));
    QtPreferenceStore restarted(dir.filePath("restarted.ini"));
    FavoritesService favourites(restarted);
    EXPECT_EQ(favourites.loadFavoriteModels(), QStringList());
    EXPECT_EQ(favourites.toggleFavorite(entry), QStringList{entry});
}

TEST(FavoritesService, TwoTogglesRightAfterEachOtherBothTakeEffect)
{
    // The camera dialog and the main screen each hold a service over the same store.
    FakePreferenceStore store;
    FavoritesService dialog(store);
    FavoritesService screen(store);
    dialog.toggleFavorite("Sony α1");
    screen.toggleFavorite("Nikon Z9");
    EXPECT_EQ(stored(store), QStringList({"Sony α1", "Nikon Z9"}));
}

TEST(FavoritesService, StoreFailuresReachTheCaller)
{
    FakePreferenceStore store;
    FavoritesService favorites(store);

    store.values.insert(settings::kFavoriteModels, QString("Nikon Z8"));
    EXPECT_THROW(favorites.loadFavoriteModels(), PreferenceStoreError);

    store.values.insert(settings::kFavoriteModels, QStringList{"Nikon Z8"});
    store.failing = true;
    EXPECT_THROW(favorites.loadFavoriteModels(), PreferenceStoreError);
    EXPECT_THROW(favorites.toggleFavorite("Sony α1"), PreferenceStoreError);
    EXPECT_THROW(favorites.saveFavoriteModels({}), PreferenceStoreError);
    store.failing = false;
    EXPECT_EQ(stored(store), QStringList{"Nikon Z8"});
}

} // namespace
} // namespace velto

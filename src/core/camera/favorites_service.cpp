#include "camera/favorites_service.h"

#include "settings/settings_keys.h"

namespace velto {

QStringList FavoritesService::loadFavoriteModels() const
{
    QStringList favorites =
        m_store.getStringList(settings::kFavoriteModels).value_or(QStringList());
    favorites.removeDuplicates();
    return favorites;
}

QStringList FavoritesService::toggleFavorite(const QString& entry)
{
    QStringList favorites = loadFavoriteModels();
    if (!favorites.removeOne(entry))
        favorites.append(entry);
    saveFavoriteModels(favorites);
    return favorites;
}

void FavoritesService::saveFavoriteModels(const QStringList& favorites)
{
    m_store.setStringList(settings::kFavoriteModels, favorites);
}

QString FavoritesService::entryFor(const QString& brand, const QString& model)
{
    return brand + u' ' + model;
}

std::pair<QString, QString> FavoritesService::splitEntry(const QString& entry)
{
    const qsizetype space = entry.indexOf(u' ');
    if (space < 0)
        return {entry, QString()};
    return {entry.left(space), entry.mid(space + 1)};
}

} // namespace velto

#pragma once

#include "settings/preference_store.h"

#include <QStringList>

#include <utility>

namespace velto {

// The user's favourite cameras, stored as one text list. Each entry is a catalogue brand,
// one space, and a display model ("Nikon Z6 III"); brands never contain a space, so the
// first space splits an entry. In memory the favourites are an insertion-ordered set: a
// QStringList without duplicates, in the order entries were added.
//
// Every operation is a plain call on the event loop's thread with no wait inside, so a
// toggle's read and write can never interleave with another toggle's: overlapping toggles
// simply run one after another and both take effect.
//
// Store failures, and a stored value that is not a text list, reach the caller as
// PreferenceStoreError.
class FavoritesService {
public:
    explicit FavoritesService(PreferenceStore& store) : m_store(store) {}

    // The stored list with duplicates dropped, keeping the first; empty when none is
    // stored. Entries are not checked against the catalogue.
    QStringList loadFavoriteModels() const;

    // Removes `entry` when present, else appends it at the end; stores and returns the set.
    QStringList toggleFavorite(const QString& entry);

    void saveFavoriteModels(const QStringList& favorites);

    // "Sony" + " " + "α7R V".
    static QString entryFor(const QString& brand, const QString& model);
    // Brand and model of an entry: before and after its first space. An entry without a
    // space has an empty model.
    static std::pair<QString, QString> splitEntry(const QString& entry);

private:
    PreferenceStore& m_store;
};

} // namespace velto

#pragma once

#include "settings/preference_store.h"

#include <QHash>

namespace velto::cli {

// The user's store with some text values replaced for this run only: reads of those keys
// see the replacement, everything else (and every write) goes to the user's store.
class OverlayPreferenceStore : public PreferenceStore {
public:
    explicit OverlayPreferenceStore(PreferenceStore& base) : m_base(base) {}

    void overlay(const QString& key, const QString& value) { m_overlay.insert(key, value); }

    std::optional<QString> getString(const QString& key) override
    {
        if (m_overlay.contains(key))
            return m_overlay.value(key);
        return m_base.getString(key);
    }
    std::optional<QStringList> getStringList(const QString& key) override
    {
        return m_base.getStringList(key);
    }
    void setString(const QString& key, const QString& value) override
    {
        m_base.setString(key, value);
    }
    void setStringList(const QString& key, const QStringList& value) override
    {
        m_base.setStringList(key, value);
    }
    void remove(const QString& key) override { m_base.remove(key); }

private:
    PreferenceStore& m_base;
    QHash<QString, QString> m_overlay;
};

} // namespace velto::cli

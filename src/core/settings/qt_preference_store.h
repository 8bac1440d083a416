#pragma once

#include "settings/preference_store.h"

#include <QSettings>

#include <memory>

namespace velto {

// The preference store on QSettings: the user's native settings for organisation
// "Velto", application "Velto Studio", or an INI file at a given path.
class QtPreferenceStore : public PreferenceStore {
public:
    QtPreferenceStore();
    explicit QtPreferenceStore(const QString& iniFilePath);

    std::optional<QString> getString(const QString& key) override;
    std::optional<QStringList> getStringList(const QString& key) override;
    void setString(const QString& key, const QString& value) override;
    void setStringList(const QString& key, const QStringList& value) override;
    void remove(const QString& key) override;

private:
    std::unique_ptr<QSettings> open() const;
    static void commit(QSettings& settings, const QString& key);

    QString m_iniFilePath;
};

} // namespace velto

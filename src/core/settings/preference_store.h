#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace velto {

// A store that cannot be opened, read or written.
class PreferenceStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The per-user key-value preference store: text and text-list values, and removal.
// A value written is returned by the next read at once and in later runs. A getter gives
// none when nothing is stored under the key. Every operation throws PreferenceStoreError
// when the store fails, and a getter also when the stored value has the other type.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual std::optional<QString> getString(const QString& key) = 0;
    virtual std::optional<QStringList> getStringList(const QString& key) = 0;
    virtual void setString(const QString& key, const QString& value) = 0;
    virtual void setStringList(const QString& key, const QStringList& value) = 0;
    virtual void remove(const QString& key) = 0;
};

// The store when none could be set up: every operation fails.
class UnavailablePreferenceStore : public PreferenceStore {
public:
    std::optional<QString> getString(const QString&) override { fail(); }
    std::optional<QStringList> getStringList(const QString&) override { fail(); }
    void setString(const QString&, const QString&) override { fail(); }
    void setStringList(const QString&, const QStringList&) override { fail(); }
    void remove(const QString&) override { fail(); }

private:
    [[noreturn]] static void fail()
    {
        throw PreferenceStoreError("The preference store is not available");
    }
};

} // namespace velto

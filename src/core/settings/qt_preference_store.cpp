#include "settings/qt_preference_store.h"

namespace velto {
namespace {

QString describe(QSettings::Status status)
{
    switch (status) {
    case QSettings::AccessError:
        return QStringLiteral("access denied");
    case QSettings::FormatError:
        return QStringLiteral("malformed settings file");
    case QSettings::NoError:
        break;
    }
    return QStringLiteral("unknown error");
}

// A text list is stored with a marker in front so that a one-element list keeps its type:
// QSettings' INI format would otherwise read it back as a plain text. An empty list is the
// marker alone, which that format writes as a list of one and reads back as a text; such a
// text is read as the empty list, which is also what earlier releases wrote.
const QString kListMarker = QStringLiteral("@list");

} // namespace

QtPreferenceStore::QtPreferenceStore() = default;

QtPreferenceStore::QtPreferenceStore(const QString& iniFilePath) : m_iniFilePath(iniFilePath) {}

std::unique_ptr<QSettings> QtPreferenceStore::open() const
{
    auto settings =
        m_iniFilePath.isEmpty()
            ? std::make_unique<QSettings>(QStringLiteral("Velto"), QStringLiteral("Velto Studio"))
            : std::make_unique<QSettings>(m_iniFilePath, QSettings::IniFormat);
    if (settings->status() != QSettings::NoError) {
        throw PreferenceStoreError(QStringLiteral("Cannot open the preference store %1: %2")
                                       .arg(settings->fileName(), describe(settings->status()))
                                       .toStdString());
    }
    return settings;
}

void QtPreferenceStore::commit(QSettings& settings, const QString& key)
{
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        throw PreferenceStoreError(QStringLiteral("Cannot write \"%1\" to %2: %3")
                                       .arg(key, settings.fileName(), describe(settings.status()))
                                       .toStdString());
    }
}

std::optional<QString> QtPreferenceStore::getString(const QString& key)
{
    const auto settings = open();
    const QVariant value = settings->value(key);
    if (!value.isValid())
        return std::nullopt;
    if (value.typeId() != QMetaType::QString)
        throw PreferenceStoreError(
            QStringLiteral("The value of \"%1\" is not a text").arg(key).toStdString());
    return value.toString();
}

std::optional<QStringList> QtPreferenceStore::getStringList(const QString& key)
{
    const auto settings = open();
    const QVariant value = settings->value(key);
    if (!value.isValid())
        return std::nullopt;
    if (value.typeId() == QMetaType::QString && value.toString() == kListMarker)
        return QStringList();
    QStringList stored = value.toStringList();
    if (value.typeId() != QMetaType::QStringList || stored.isEmpty() ||
        stored.first() != kListMarker)
        throw PreferenceStoreError(
            QStringLiteral("The value of \"%1\" is not a text list").arg(key).toStdString());
    stored.removeFirst();
    return stored;
}

void QtPreferenceStore::setString(const QString& key, const QString& value)
{
    const auto settings = open();
    settings->setValue(key, value);
    commit(*settings, key);
}

void QtPreferenceStore::setStringList(const QString& key, const QStringList& value)
{
    const auto settings = open();
    settings->setValue(key, QStringList{kListMarker} + value);
    commit(*settings, key);
}

void QtPreferenceStore::remove(const QString& key)
{
    const auto settings = open();
    settings->remove(key);
    commit(*settings, key);
}

} // namespace velto

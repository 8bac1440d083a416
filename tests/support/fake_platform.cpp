#include "support/fake_platform.h"

#include <stdexcept>

namespace velto::testing {

void FakePreferenceStore::check() const
{
    if (failing)
        throw PreferenceStoreError("preference store unavailable");
}

std::optional<QString> FakePreferenceStore::getString(const QString& key)
{
    check();
    const QVariant value = values.value(key);
    if (!value.isValid())
        return std::nullopt;
    if (value.typeId() != QMetaType::QString)
        throw PreferenceStoreError("stored value is not a text");
    return value.toString();
}

std::optional<QStringList> FakePreferenceStore::getStringList(const QString& key)
{
    check();
    const QVariant value = values.value(key);
    if (!value.isValid())
        return std::nullopt;
    if (value.typeId() != QMetaType::QStringList)
        throw PreferenceStoreError("stored value is not a text list");
    return value.toStringList();
}

void FakePreferenceStore::setString(const QString& key, const QString& value)
{
    check();
    writes << key;
    values.insert(key, value);
}

void FakePreferenceStore::setStringList(const QString& key, const QStringList& value)
{
    check();
    writes << key;
    values.insert(key, value);
}

void FakePreferenceStore::remove(const QString& key)
{
    check();
    writes << key;
    values.remove(key);
}

QCoro::Task<QStringList> FakeFileDialog::pickFiles(QStringList extensions,
                                                   std::optional<QString> startFolder)
{
    fileRequests << extensions;
    fileStartFolders << startFolder;
    if (failure)
        throw std::runtime_error(failure->toStdString());
    co_return std::exchange(nextFiles, {});
}

QCoro::Task<std::optional<QString>>
FakeFileDialog::pickDirectory(std::optional<QString> startFolder)
{
    directoryRequests << startFolder;
    co_return std::exchange(nextDirectory, std::nullopt);
}

QCoro::Task<std::optional<QString>> FakeFileDialog::pickFile(std::optional<QString> startFolder)
{
    fileRequestStarts << startFolder;
    co_return std::exchange(nextFile, std::nullopt);
}

bool FakeUrlOpener::openUrl(const QUrl& url)
{
    if (failure)
        throw std::runtime_error(failure->toStdString());
    opened << url;
    return canOpen;
}

void FakeClipboard::setText(const QString& newText)
{
    if (failing)
        throw std::runtime_error("clipboard unavailable");
    text = newText;
}

QString FakeAppInfo::version()
{
    if (failing)
        throw std::runtime_error("application information unavailable");
    return versionText;
}

QString FakeAppInfo::buildNumber()
{
    if (failing)
        throw std::runtime_error("application information unavailable");
    return buildNumberText;
}

void FakeWindowGeometry::check(const char* call) const
{
    if (failingCall == QLatin1String(call))
        throw std::runtime_error(std::string(call) + " failed");
}

void FakeWindowGeometry::setTitle(const QString& newTitle)
{
    check("setTitle");
    title = newTitle;
    calls << QStringLiteral("setTitle ") + newTitle;
}

void FakeWindowGeometry::setMinimumSize(const QSizeF& size)
{
    check("setMinimumSize");
    calls << QStringLiteral("setMinimumSize %1x%2").arg(size.width()).arg(size.height());
}

void FakeWindowGeometry::setMaximumSize(std::optional<QSizeF> size)
{
    check("setMaximumSize");
    calls << (size ? QStringLiteral("setMaximumSize %1x%2").arg(size->width()).arg(size->height())
                   : QStringLiteral("setMaximumSize none"));
}

WindowInfo FakeWindowGeometry::windowInfo()
{
    check("windowInfo");
    calls << QStringLiteral("windowInfo");
    return info;
}

void FakeWindowGeometry::setFrame(const QRectF& newFrame)
{
    check("setFrame");
    frame = newFrame;
    calls << QStringLiteral("setFrame %1,%2 %3x%4")
                 .arg(newFrame.left())
                 .arg(newFrame.top())
                 .arg(newFrame.width())
                 .arg(newFrame.height());
}

namespace {

// Registers a fake and keeps a typed pointer to it for the test.
template <class Fake, class Register> Fake* install(Register registerService)
{
    Fake* fake = nullptr;
    registerService([&fake] {
        auto owned = std::make_unique<Fake>();
        fake = owned.get();
        return owned;
    });
    return fake;
}

} // namespace

FakePlatform::FakePlatform()
{
    fileDialog = install<FakeFileDialog>([this](auto make) { platform.registerFileDialog(make); });
    appInfo = install<FakeAppInfo>([this](auto make) { platform.registerAppInfo(make); });
    clipboard = install<FakeClipboard>([this](auto make) { platform.registerClipboard(make); });
    preferences =
        install<FakePreferenceStore>([this](auto make) { platform.registerPreferences(make); });
    urlOpener = install<FakeUrlOpener>([this](auto make) { platform.registerUrlOpener(make); });
    windowGeometry =
        install<FakeWindowGeometry>([this](auto make) { platform.registerWindowGeometry(make); });
    fileManager =
        install<FakeFileManager>([this](auto make) { platform.registerFileManager(make); });
    runIndicator =
        install<FakeRunIndicator>([this](auto make) { platform.registerRunIndicator(make); });
}

} // namespace velto::testing

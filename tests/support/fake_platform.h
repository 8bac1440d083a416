#pragma once

#include "platform/platform.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariant>

#include <optional>

// In-memory stand-ins for the operating-system services. Each can be told its next
// answer or to fail, and records what it was asked.
namespace velto::testing {

class FakePreferenceStore : public PreferenceStore {
public:
    std::optional<QString> getString(const QString& key) override;
    std::optional<QStringList> getStringList(const QString& key) override;
    void setString(const QString& key, const QString& value) override;
    void setStringList(const QString& key, const QStringList& value) override;
    void remove(const QString& key) override;

    // While set, every operation throws PreferenceStoreError.
    bool failing = false;
    QHash<QString, QVariant> values;
    // The keys written or removed, in order.
    QStringList writes;

private:
    void check() const;
};

class FakeFileDialog : public FileDialog {
public:
    QCoro::Task<QStringList> pickFiles(QStringList extensions,
                                       std::optional<QString> startFolder) override;
    QCoro::Task<std::optional<QString>> pickDirectory(std::optional<QString> startFolder) override;
    QCoro::Task<std::optional<QString>> pickFile(std::optional<QString> startFolder) override;

    QStringList nextFiles;
    std::optional<QString> nextDirectory;
    std::optional<QString> nextFile;
    // While set, picking files throws std::runtime_error with it.
    std::optional<QString> failure;
    // Start folders of the one-file picker, one per call.
    QList<std::optional<QString>> fileRequestStarts;
    QList<QStringList> fileRequests;
    QList<std::optional<QString>> fileStartFolders;
    QList<std::optional<QString>> directoryRequests;
};

class FakeUrlOpener : public UrlOpener {
public:
    bool openUrl(const QUrl& url) override;

    bool canOpen = true;
    std::optional<QString> failure; // thrown as std::runtime_error when set
    QList<QUrl> opened;
};

class FakeClipboard : public Clipboard {
public:
    void setText(const QString& text) override;

    bool failing = false;
    QString text;
};

class FakeAppInfo : public AppInfo {
public:
    QString version() override;
    QString buildNumber() override;

    bool failing = false;
    QString versionText = QStringLiteral("1.0.0");
    QString buildNumberText = QStringLiteral("1");
};

class FakeWindowGeometry : public WindowGeometry {
public:
    void setTitle(const QString& title) override;
    void setMinimumSize(const QSizeF& size) override;
    void setMaximumSize(std::optional<QSizeF> size) override;
    WindowInfo windowInfo() override;
    void setFrame(const QRectF& frame) override;

    WindowInfo info;
    // The call (by its name, e.g. "setMinimumSize") that throws; empty: none.
    QString failingCall;
    // Every call that succeeded in order, e.g. "setTitle Velto Studio", "setFrame 80,37.5
    // 1280x800".
    QStringList calls;
    QString title;
    std::optional<QRectF> frame;

private:
    void check(const char* call) const;
};

class FakeFileManager : public FileManager {
public:
    void showItems(const QStringList& paths) override { shown << paths; }

    QList<QStringList> shown;
};

class FakeRunIndicator : public RunIndicator {
public:
    void setProgress(std::optional<double> fraction) override { progress << fraction; }
    void notify(const QString& title, const QString& body) override
    {
        notifications << title + u'|' + body;
    }

    QList<std::optional<double>> progress;
    QStringList notifications;
};

// A platform whose services are the fakes above, owned by the platform.
struct FakePlatform {
    FakePlatform();

    Platform platform;
    FakeFileDialog* fileDialog;
    FakeAppInfo* appInfo;
    FakeClipboard* clipboard;
    FakePreferenceStore* preferences;
    FakeUrlOpener* urlOpener;
    FakeWindowGeometry* windowGeometry;
    FakeFileManager* fileManager;
    FakeRunIndicator* runIndicator;
};

} // namespace velto::testing

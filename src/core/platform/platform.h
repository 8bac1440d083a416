#pragma once

#include "platform/app_info.h"
#include "platform/clipboard.h"
#include "platform/desktop_integration.h"
#include "platform/file_dialog.h"
#include "platform/url_opener.h"
#include "platform/window_geometry.h"
#include "settings/preference_store.h"

#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>

namespace velto {

// A service that was never registered, or whose registration failed.
class PlatformServiceMissing : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The operating-system services the application logic talks to. Services are registered
// one by one at start-up; a registration that throws is logged and skipped, and start-up
// goes on. Using a missing service throws PlatformServiceMissing at the call, where the
// caller's usual failure handling applies.
class Platform {
public:
    template <class Service> using Factory = std::function<std::unique_ptr<Service>()>;

    void registerFileDialog(const Factory<FileDialog>& make);
    void registerAppInfo(const Factory<AppInfo>& make);
    void registerClipboard(const Factory<Clipboard>& make);
    void registerPreferences(const Factory<PreferenceStore>& make);
    void registerUrlOpener(const Factory<UrlOpener>& make);
    void registerWindowGeometry(const Factory<WindowGeometry>& make);
    void registerFileManager(const Factory<FileManager>& make);
    void registerRunIndicator(const Factory<RunIndicator>& make);

    FileDialog& fileDialog() const { return require(m_fileDialog, kFileDialog); }
    AppInfo& appInfo() const { return require(m_appInfo, kAppInfo); }
    Clipboard& clipboard() const { return require(m_clipboard, kClipboard); }
    PreferenceStore& preferences() const { return require(m_preferences, kPreferences); }
    UrlOpener& urlOpener() const { return require(m_urlOpener, kUrlOpener); }
    WindowGeometry& windowGeometry() const { return require(m_windowGeometry, kWindowGeometry); }
    FileManager& fileManager() const { return require(m_fileManager, kFileManager); }
    RunIndicator& runIndicator() const { return require(m_runIndicator, kRunIndicator); }

private:
    // Names used in the log and in errors.
    static constexpr const char* kFileDialog = "file dialog";
    static constexpr const char* kAppInfo = "application information";
    static constexpr const char* kClipboard = "clipboard";
    static constexpr const char* kPreferences = "preference store";
    static constexpr const char* kUrlOpener = "URL opener";
    static constexpr const char* kWindowGeometry = "window geometry";
    static constexpr const char* kFileManager = "file manager";
    static constexpr const char* kRunIndicator = "run indicator";

    template <class Service>
    static void registerGuarded(std::unique_ptr<Service>& slot, const char* name,
                                const Factory<Service>& make);
    template <class Service>
    static Service& require(const std::unique_ptr<Service>& slot, const char* name)
    {
        if (!slot)
            throw PlatformServiceMissing(std::string("Platform service not available: ") + name);
        return *slot;
    }

    std::unique_ptr<FileDialog> m_fileDialog;
    std::unique_ptr<AppInfo> m_appInfo;
    std::unique_ptr<Clipboard> m_clipboard;
    std::unique_ptr<PreferenceStore> m_preferences;
    std::unique_ptr<UrlOpener> m_urlOpener;
    std::unique_ptr<WindowGeometry> m_windowGeometry;
    std::unique_ptr<FileManager> m_fileManager;
    std::unique_ptr<RunIndicator> m_runIndicator;
};

} // namespace velto

#include "platform/platform.h"

#include "platform/logging.h"

namespace velto {

template <class Service>
void Platform::registerGuarded(std::unique_ptr<Service>& slot, const char* name,
                               const Factory<Service>& make)
{
    try {
        slot = make();
        if (!slot)
            throw std::runtime_error("no implementation");
    } catch (const std::exception& error) {
        slot.reset();
        qCDebug(logApp).noquote() << QStringLiteral("Failed to register platform service %1: %2")
                                         .arg(QString::fromUtf8(name), errorText(error));
    }
}

void Platform::registerFileDialog(const Factory<FileDialog>& make)
{
    registerGuarded(m_fileDialog, kFileDialog, make);
}

void Platform::registerAppInfo(const Factory<AppInfo>& make)
{
    registerGuarded(m_appInfo, kAppInfo, make);
}

void Platform::registerClipboard(const Factory<Clipboard>& make)
{
    registerGuarded(m_clipboard, kClipboard, make);
}

void Platform::registerPreferences(const Factory<PreferenceStore>& make)
{
    registerGuarded(m_preferences, kPreferences, make);
}

void Platform::registerUrlOpener(const Factory<UrlOpener>& make)
{
    registerGuarded(m_urlOpener, kUrlOpener, make);
}

void Platform::registerWindowGeometry(const Factory<WindowGeometry>& make)
{
    registerGuarded(m_windowGeometry, kWindowGeometry, make);
}

void Platform::registerFileManager(const Factory<FileManager>& make)
{
    registerGuarded(m_fileManager, kFileManager, make);
}

void Platform::registerRunIndicator(const Factory<RunIndicator>& make)
{
    registerGuarded(m_runIndicator, kRunIndicator, make);
}

} // namespace velto

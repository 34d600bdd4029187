#include "engine/device/desktop_device.h"

#include <memory>

#include <SDL.h>

namespace brackwold {

namespace {

template <typename T>
using SdlMemory = std::unique_ptr<T, decltype(&SDL_free)>;

} // namespace

DesktopDevice::DesktopDevice(const std::filesystem::path& dataFolder, IAppWindow& window)
    : _files(dataFolder),
      _window(window),
      _facts{.Model = "Desktop", .OperatingSystem = SDL_GetPlatform(), .MemoryMegabytes = SDL_GetSystemRAM()} {
    const SdlMemory<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    if (locales && locales->language)
        _facts.Language = locales->language;
}

std::string DesktopDevice::Text() const {
    const SdlMemory<char> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopDevice::SetText(std::string_view text) {
    SDL_SetClipboardText(std::string(text).c_str());
}

bool DesktopDevice::Launch(const std::string& url) {
    // The link goes to the desktop's opener as one argument. No command line is ever put together from it.
    return SDL_OpenURL(url.c_str()) == 0;
}

} // namespace brackwold

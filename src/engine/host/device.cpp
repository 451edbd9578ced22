/*
 * Keeps the host's description of the machine, with the quit and screen flags, in globals that the
 * static methods read. Describe replaces it all at once; before that the defaults of DeviceInfo
 * hold. Requests go on to the host's callbacks.
 */
#include "engine/host/device.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/base/log.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 4> OPENABLE_SCHEMES{"http://", "https://", "mailto:", "file://"};

DeviceInfo g_info;
bool g_quitRequested = false;
bool g_screenKeptOn = false;

}  // namespace

const DeviceInfo& Device::info() { return g_info; }

bool Device::OpenUrl(const std::string& url) {
    if (std::ranges::none_of(OPENABLE_SCHEMES, [&](std::string_view scheme) { return url.starts_with(scheme); })) {
        LogWarning("not an address that can be opened: " + url);
        return false;
    }
    // Calling an empty std::function throws, so a host that sets no callback gives false here.
    return g_info.openUrl && g_info.openUrl(url);
}

void Device::KeepScreenOn(bool on) {
    g_screenKeptOn = on;
    if (g_info.keepScreenOn) g_info.keepScreenOn(on);
}

bool Device::screenKeptOn() { return g_screenKeptOn; }

std::vector<DisplayMode> Device::displayModes() {
    return g_info.displayModes ? g_info.displayModes() : std::vector<DisplayMode>{};
}

bool Device::SwitchToFullscreen(const DisplayMode& mode) {
    return g_info.switchToFullscreen && g_info.switchToFullscreen(mode);
}

// Only sets a flag; DesktopHost::Run reads it between frames, so the current one finishes.
void Device::Quit() { g_quitRequested = true; }

bool Device::quitRequested() { return g_quitRequested; }

void Device::Describe(DeviceInfo info) {
    g_info = std::move(info);
    // Without this, a quit from an earlier run would end the next at once.
    g_quitRequested = false;
    g_screenKeptOn = false;
}

}  // namespace engine

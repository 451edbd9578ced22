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

}  // namespace

const DeviceInfo& Device::info() { return g_info; }

bool Device::OpenUrl(const std::string& url) {
    if (std::ranges::none_of(OPENABLE_SCHEMES, [&](std::string_view scheme) { return url.starts_with(scheme); })) {
        LogWarning("not an address that can be opened: " + url);
        return false;
    }
    return g_info.openUrl && g_info.openUrl(url);
}

void Device::Quit() { g_quitRequested = true; }

bool Device::quitRequested() { return g_quitRequested; }

void Device::Describe(DeviceInfo info) {
    g_info = std::move(info);
    g_quitRequested = false;
}

}  // namespace engine

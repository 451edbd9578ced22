#pragma once

#include <string_view>

#include "engine/host/device.h"

namespace ks {

/// Which kind of phone the game believes it runs on.
class Platform {
public:
    /// What servers and statistics are told, whatever the device.
    static constexpr const char* name() { return "android"; }
    static constexpr bool ios() { return std::string_view(engine::Device::PLATFORM_NAME) == "ios"; }
    static constexpr bool android() { return std::string_view(engine::Device::PLATFORM_NAME) == "android"; }
    static constexpr bool mobile() { return ios() || android(); }
};

}  // namespace ks

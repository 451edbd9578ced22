#pragma once

#include <string_view>

#include "core/ks_app.h"
#include "engine/base/log.h"

namespace ksi {

/// What all game code asks for the profile, the tuning resource, the clocks and the log.
class App : public KS_APP {
public:
    static void Log(std::string_view message) { engine::LogInfo(message); }
    static void Warning(std::string_view warning) { engine::LogWarning(warning); }
    static void Error(std::string_view error) { engine::LogError(error); }
};

}  // namespace ksi

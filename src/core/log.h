#pragma once

#include <string_view>

#include "engine/base/log.h"

/// The application's way into the engine log.
class KS_LOG {
public:
    static void Log(std::string_view message) { engine::LogInfo(message); }
    static void Warning(std::string_view message) { engine::LogWarning(message); }
    static void Error(std::string_view message) { engine::LogError(message); }
};

namespace ks {

/// The same for game objects.
class Log {
public:
    static void LogMessage(std::string_view message) { KS_LOG::Log(message); }
    static void Warning(std::string_view message) { KS_LOG::Warning(message); }
    static void Error(std::string_view message) { KS_LOG::Error(message); }
};

}  // namespace ks

#pragma once

#include <string_view>

#include "engine/base/log.h"

/// The game's log lines at their three levels: plain phrases with the names they concern appended, nothing else.
class KS_LOG {
public:
    static void Log(std::string_view message) { engine::LogInfo(message); }
    static void Warning(std::string_view warning) { engine::LogWarning(warning); }
    static void Error(std::string_view error) { engine::LogError(error); }
};

namespace ks {

/// The same lines, for the game's own classes.
class Log {
public:
    static void LogMessage(std::string_view message) { KS_LOG::Log(message); }
    static void Warning(std::string_view warning) { KS_LOG::Warning(warning); }
    static void Error(std::string_view error) { KS_LOG::Error(error); }
};

}  // namespace ks

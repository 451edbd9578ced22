#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Sends every later line to `sink` in place of the standard error stream; an empty sink restores that.
void SetLogSink(LogSink sink);

void Log(LogLevel level, std::string_view message);
inline void LogInfo(std::string_view message) { Log(LogLevel::Info, message); }
inline void LogWarning(std::string_view message) { Log(LogLevel::Warning, message); }
inline void LogError(std::string_view message) { Log(LogLevel::Error, message); }

/// How many errors have been logged so far.
int LoggedErrorCount();

/// Stops the program with a message. For a programmer's mistake, never for bad input.
[[noreturn]] void Fatal(std::string_view message);

}  // namespace engine

/*
 * Hands each line to the sink or, without one, to the standard error stream, and counts the
 * errors. One mutex guards the sink and the count and stays locked while the sink runs, so lines
 * from several threads take turns. Fatal uses neither sink nor lock.
 */
#include "engine/base/log.h"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace engine {
namespace {

// Recursive, so that a sink can log from inside its own call without a deadlock.
std::recursive_mutex g_mutex;
LogSink g_sink;
int g_errorCount = 0;

std::string_view PrefixOf(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}

void Print(std::string_view prefix, std::string_view message) {
    std::fputs(fmt::format("{}{}\n", prefix, message).c_str(), stderr);
}

}  // namespace

void SetLogSink(LogSink sink) {
    const std::lock_guard lock(g_mutex);
    g_sink = std::move(sink);
}

void Log(LogLevel level, std::string_view message) {
    const std::lock_guard lock(g_mutex);
    if (level == LogLevel::Error) ++g_errorCount;
    if (g_sink) {
        g_sink(level, message);
    } else {
        Print(PrefixOf(level), message);
    }
}

int LoggedErrorCount() {
    const std::lock_guard lock(g_mutex);
    return g_errorCount;
}

void Fatal(std::string_view message) {
    Print("fatal: ", message);
    std::abort();
}

}  // namespace engine

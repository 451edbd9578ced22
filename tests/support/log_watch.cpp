/*
 * Keeps each log line while a test runs and turns the errors left at the end into test failures.
 * The constructor hooks Record into the engine's log; the destructor unhooks it and reports. An
 * error stays out of the report if it was allowed before it was logged or taken afterwards.
 */
#include "support/log_watch.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/log.h"

namespace test {
namespace {

constexpr std::size_t MAX_REPORTED_ERRORS = 30;  // an error repeated every frame must not drown the report

bool Contains(std::string_view line, std::string_view text) { return line.find(text) != std::string_view::npos; }

}  // namespace

LogWatch::LogWatch() {
    engine::SetLogSink(
        [this](engine::LogLevel level, std::string_view line) { Record(level == engine::LogLevel::Error, line); });
}

LogWatch::~LogWatch() {
    // The sink holds this object's address, so it goes before the members do.
    engine::SetLogSink({});
    // This only ever shrinks the list: 35 errors become 30, and 4 stay 4.
    m_errors.resize(std::min(m_errors.size(), MAX_REPORTED_ERRORS));
    for (const std::string& error : m_errors) ADD_FAILURE() << "unexpected error in the log: " << error;
}

bool LogWatch::TakeError(std::string_view text) {
    return std::erase_if(m_errors, [text](const std::string& error) { return Contains(error, text); }) > 0;
}

bool LogWatch::Saw(std::string_view text) const {
    return std::ranges::any_of(m_lines, [text](const std::string& line) { return Contains(line, text); });
}

void LogWatch::Record(bool isError, std::string_view line) {
    m_lines.emplace_back(line);
    const bool allowed =
        std::ranges::any_of(m_allowed, [line](const std::string& text) { return Contains(line, text); });
    if (isError && !allowed) m_errors.emplace_back(line);
}

}  // namespace test

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace test {

/// Collects the log while it lives, and fails the test at its end for every error line that nobody claimed.
/// Only one at a time; `GameHarness` has its own.
class LogWatch {
public:
    LogWatch();
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;
    ~LogWatch();

    /// Claims the errors logged so far that contain `text`; true if there was any.
    bool TakeError(std::string_view text);
    /// Claims them in advance.
    void AllowError(std::string text) { m_allowed.push_back(std::move(text)); }

    /// Whether any line of any level contains `text`.
    bool Saw(std::string_view text) const;
    const std::vector<std::string>& unclaimedErrors() const { return m_errors; }

private:
    void Record(bool isError, std::string_view line);

    std::vector<std::string> m_lines;
    std::vector<std::string> m_errors;
    std::vector<std::string> m_allowed;
};

}  // namespace test

#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace test {

/// Aborts the process, which fails the test with the case's name, when a case takes longer than its limit: a hang.
class CaseClock {
public:
    explicit CaseClock(std::chrono::seconds limit);
    CaseClock(const CaseClock&) = delete;
    CaseClock& operator=(const CaseClock&) = delete;
    ~CaseClock();

    void Start(std::string name);
    void Stop();

private:
    void Watch();

    const std::chrono::seconds m_limit;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::string m_case;
    std::chrono::steady_clock::time_point m_deadline = std::chrono::steady_clock::time_point::max();
    bool m_ending = false;
    std::thread m_watcher;
};

}  // namespace test

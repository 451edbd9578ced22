/*
 * A watcher thread sleeps until the current case's deadline and aborts the process if it passes;
 * Start and Stop move that deadline under the mutex.
 */
#include "support/case_clock.h"

#include <cstdio>
#include <cstdlib>

namespace test {

CaseClock::CaseClock(std::chrono::seconds limit) : m_limit(limit), m_watcher([this] { Watch(); }) {}

CaseClock::~CaseClock() {
    {
        const std::lock_guard lock(m_mutex);
        m_ending = true;
    }
    m_changed.notify_all();
    m_watcher.join();
}

void CaseClock::Start(std::string name) {
    {
        const std::lock_guard lock(m_mutex);
        m_case = std::move(name);
        m_deadline = std::chrono::steady_clock::now() + m_limit;
    }
    m_changed.notify_all();
}

// Needs no wake-up: a watcher that still waits for the old deadline wakes then, finds none set and
// sleeps on.
void CaseClock::Stop() {
    const std::lock_guard lock(m_mutex);
    m_deadline = std::chrono::steady_clock::time_point::max();
}

void CaseClock::Watch() {
    std::unique_lock lock(m_mutex);
    while (!m_ending) {
        if (std::chrono::steady_clock::now() >= m_deadline) {
            std::fprintf(stderr, "a hang: %s took longer than %lld s\n", m_case.c_str(),
                         static_cast<long long>(m_limit.count()));
            std::abort();
        }
        // The largest time point means that no case is running, so only a notification ends this
        // wait.
        if (m_deadline == std::chrono::steady_clock::time_point::max()) {
            m_changed.wait(lock);
        } else {
            m_changed.wait_until(lock, m_deadline);
        }
    }
}

}  // namespace test

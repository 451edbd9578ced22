#pragma once

#include <curl/curl.h>

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/web_exchange.h"

namespace engine {

/// The thread on which all transfers run. It starts with the first of them, so an offline game never has it.
class WebWorker {
public:
    static WebWorker& Instance();

    ~WebWorker();

    void Submit(std::shared_ptr<WebTransfer> transfer);
    /// Drops `value` on the worker's thread; here while there is none: before the first transfer, and once the worker
    /// is gone at exit, when a request kept in a static may still let go of its reply.
    static void Release(std::shared_ptr<const void> value);
    bool WaitUntilIdle(float seconds);

private:
    WebWorker();

    void Run(const std::stop_token& stop);
    void StartSubmitted();
    void Advance();
    void RemoveEnded();
    void DropReleased();

    CURLM* m_multi = nullptr;
    std::list<WebExchange> m_exchanges;  // the thread's own

    std::mutex m_mutex;
    std::condition_variable m_idle;
    std::vector<std::shared_ptr<WebTransfer>> m_submitted;
    std::vector<std::shared_ptr<const void>> m_released;
    std::size_t m_unfinished = 0;

    std::jthread m_thread;
};

}  // namespace engine

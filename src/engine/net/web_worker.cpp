/*
 * Runs web transfers on one background thread that drives a curl multi handle. Callers put work
 * into `m_submitted` and `m_released` under `m_mutex` and wake the thread; each round of `Run`
 * takes both lists over, lets curl advance and removes the exchanges that are over. `m_exchanges`
 * is the thread's alone until it has been joined, so it needs no lock. `m_unfinished` counts a
 * transfer from `Submit` to `RemoveEnded`, and `WaitUntilIdle` waits for it to reach 0.
 */
#include "engine/net/web_worker.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace engine {
namespace {

constexpr int BUSY_POLL_MS = 50;  // how long a cancelled transfer may go unnoticed
// `Submit`, `Release` and the destructor wake the poll, so none of them has to wait this long.
constexpr int IDLE_POLL_MS = 60'000;

/// The worker while it is there: a request kept in a static lets go of its reply at exit, after the worker has gone.
std::atomic<WebWorker*> g_worker = nullptr;

}  // namespace

WebWorker& WebWorker::Instance() {
    static WebWorker worker;
    return worker;
}

WebWorker::WebWorker() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_multi = curl_multi_init();
    g_worker = this;
}

WebWorker::~WebWorker() {
    // Cleared first, so that a `Release` during the steps below drops its value on the spot
    // instead of queuing it.
    g_worker = nullptr;
    if (m_thread.joinable()) {
        m_thread.request_stop();
        curl_multi_wakeup(m_multi);
        m_thread.join();
    }
    // The exchanges were started on `m_multi`, so they go before it, and only after the join,
    // since the thread uses them without a lock.
    m_exchanges.clear();
    curl_multi_cleanup(m_multi);
    curl_global_cleanup();
}

void WebWorker::Submit(std::shared_ptr<WebTransfer> transfer) {
    const std::scoped_lock lock(m_mutex);
    m_submitted.push_back(std::move(transfer));
    ++m_unfinished;
    if (!m_thread.joinable()) m_thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    curl_multi_wakeup(m_multi);
}

void WebWorker::Release(std::shared_ptr<const void> value) {
    WebWorker* const worker = g_worker;
    if (!worker) return;
    const std::scoped_lock lock(worker->m_mutex);
    if (!worker->m_thread.joinable()) return;  // the value is dropped here, after the lock
    worker->m_released.push_back(std::move(value));
    curl_multi_wakeup(worker->m_multi);
}

bool WebWorker::WaitUntilIdle(float seconds) {
    std::unique_lock lock(m_mutex);
    return m_idle.wait_for(lock, std::chrono::duration<float>(seconds), [this] { return m_unfinished == 0; });
}

void WebWorker::Run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        StartSubmitted();
        Advance();
        RemoveEnded();
        DropReleased();
        curl_multi_poll(m_multi, nullptr, 0, m_exchanges.empty() ? IDLE_POLL_MS : BUSY_POLL_MS, nullptr);
    }
}

void WebWorker::StartSubmitted() {
    std::unique_lock lock(m_mutex);
    auto submitted = std::exchange(m_submitted, {});
    lock.unlock();
    // Started outside the lock, so that a caller of `Submit` does not wait for it.
    for (auto& transfer : submitted) m_exchanges.emplace_back(m_multi, std::move(transfer));
}

void WebWorker::Advance() {
    int count = 0;
    curl_multi_perform(m_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(m_multi, &count)) {
        const auto exchange = std::ranges::find_if(m_exchanges, [&](auto& e) { return e.Owns(message->easy_handle); });
        exchange->OnHopFinished(message->data.result);
    }
}

void WebWorker::DropReleased() {
    std::unique_lock lock(m_mutex);
    // The values die with this list at the end of the function, when the mutex is free again;
    // freeing a large one under the lock would hold up callers.
    const auto released = std::exchange(m_released, {});
    lock.unlock();
}

void WebWorker::RemoveEnded() {
    const std::size_t ended = m_exchanges.remove_if([](const WebExchange& exchange) { return exchange.isOver(); });
    const std::scoped_lock lock(m_mutex);
    m_unfinished -= ended;
    if (m_unfinished == 0) m_idle.notify_all();
}

}  // namespace engine

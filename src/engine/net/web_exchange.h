#pragma once

#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/net/web_transfer.h"

namespace engine {

/// One transfer as libcurl runs it, hop by hop. Lives on the worker thread.
/// Redirects are followed here, because libcurl would pass credential headers that it doesn't know on to any host.
class WebExchange {
public:
    WebExchange(CURLM* multi, std::shared_ptr<WebTransfer> transfer);
    ~WebExchange();
    WebExchange(const WebExchange&) = delete;
    WebExchange& operator=(const WebExchange&) = delete;

    bool Owns(const CURL* handle) const { return handle == m_handle.get(); }
    bool isOver() const { return m_transfer->done || m_transfer->cancelled; }

    /// Goes on to the next address, or completes the transfer.
    void OnHopFinished(CURLcode result);

private:
    static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* exchange);

    void StartHop(const std::string& url);
    void SetLimits(const std::string& url);
    void SetHeaders();
    void SetPayload();
    std::string RedirectTarget(long status) const;
    void Complete(CURLcode result, long status);

    CURLM* m_multi;
    std::shared_ptr<WebTransfer> m_transfer;
    std::chrono::steady_clock::time_point m_deadline;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_headers{nullptr, curl_slist_free_all};
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> m_form{nullptr, curl_mime_free};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_handle{curl_easy_init(), curl_easy_cleanup};
    int m_redirects = 0;
    bool m_secure = false;
};

}  // namespace engine

/*
 * Carries one transfer from its first address through any redirects to a finished reply. The
 * constructor sets headers and payload and starts the first hop; `Receive` gathers the body while
 * libcurl runs. After each hop the owner of the multi handle has to call `OnHopFinished`, which
 * either starts the next hop on the same easy handle or lets `Complete` fill in the reply and mark
 * the transfer done. The deadline, the redirect count and `m_secure` span all hops, while the
 * handle's options are set anew for each.
 */
#include "engine/net/web_exchange.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr int MAX_REDIRECTS = 5;
constexpr long STATUS_FIRST_UNFULFILLED = 300;  // a redirect that is not followed has failed as well
constexpr long STATUS_SEE_OTHER = 303;

/// libcurl reads 0 as "no limit".
long ToTimeLimit(Seconds time) { return std::max(1L, static_cast<long>(time.count() * 1000)); }

// The host is compared whole after libcurl has split the address, so a name that merely begins
// with "localhost" does not match. An address that cannot be parsed leaves `host` null and gives
// false.
bool IsOnThisMachine(const std::string& url) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parts(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        curl_url_get(parts.get(), CURLUPART_HOST, &host, 0);
    }
    const std::string name = host ? host : "";
    curl_free(host);
    return name == "localhost" || name == "127.0.0.1" || name == "[::1]";
}

std::string ErrorText(CURLcode result, long status) {
    // `Receive` causes this result by taking fewer bytes than it was offered.
    if (result == CURLE_WRITE_ERROR) return "The reply is too large";
    if (result != CURLE_OK) return curl_easy_strerror(result);
    if (status >= STATUS_FIRST_UNFULFILLED) return fmt::format("HTTP status {}", status);
    return {};
}

}  // namespace

WebExchange::WebExchange(CURLM* multi, std::shared_ptr<WebTransfer> transfer)
    : m_multi(multi),
      m_transfer(std::move(transfer)),
      m_deadline(Clock::now() + std::chrono::duration_cast<Clock::duration>(Seconds(m_transfer->options.timeout))) {
    SetHeaders();
    SetPayload();
    StartHop(m_transfer->url);
}

// The handle has to leave the multi handle before it is freed. The members then go in reverse
// order, so the easy handle is gone before the form and the header list that it points to.
WebExchange::~WebExchange() { curl_multi_remove_handle(m_multi, m_handle.get()); }

void WebExchange::OnHopFinished(CURLcode result) {
    // A handle can be added again for the next hop only after it has been removed.
    curl_multi_remove_handle(m_multi, m_handle.get());
    long status = 0;
    curl_easy_getinfo(m_handle.get(), CURLINFO_RESPONSE_CODE, &status);

    const std::string target = result == CURLE_OK ? RedirectTarget(status) : "";
    if (target.empty()) return Complete(result, status);

    ++m_redirects;
    // Otherwise the redirect's own page would stand before the final body and count towards its
    // size limit.
    m_transfer->reply.body.clear();
    curl_easy_reset(m_handle.get());  // forgets the caller's headers and payload
    StartHop(target);
}

std::size_t WebExchange::Receive(char* data, std::size_t size, std::size_t count, void* exchange) {
    WebTransfer& transfer = *static_cast<WebExchange*>(exchange)->m_transfer;
    const std::size_t length = size * count;
    // Returning less than `length` makes libcurl abort the transfer. The data arrives already
    // decoded, so the limit applies to the decompressed size.
    if (transfer.reply.body.size() + length > transfer.options.maxBodySize) return 0;
    transfer.reply.body.append(data, length);
    return length;
}

void WebExchange::StartHop(const std::string& url) {
    CURL* handle = m_handle.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);  // a cancelled name look-up is left behind, not waited for
    SetLimits(url);
    // A handle that was not added will never be reported as finished, so the transfer has to end
    // here or its caller would wait forever.
    if (curl_multi_add_handle(m_multi, handle) != CURLM_OK) Complete(CURLE_FAILED_INIT, 0);
}

void WebExchange::SetLimits(const std::string& url) {
    CURL* handle = m_handle.get();
    // Once a hop has used https, it stays required: http may lead to https, but a redirect back to
    // http fails.
    m_secure = m_secure || curl_strnequal(url.c_str(), "https:", 6);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, m_secure ? "https" : "http,https");
    curl_easy_setopt(handle, CURLOPT_DEFAULT_PROTOCOL, "https");
    // Callers trust this machine with tokens over plain http, which a proxy named in the environment would read.
    if (IsOnThisMachine(url)) curl_easy_setopt(handle, CURLOPT_PROXY, "");
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, ToTimeLimit(Seconds(m_transfer->options.connectTimeout)));
    // Each hop gets only what is left: with a timeout of 10 s and 4 s spent on the first hop, the
    // second has 6 s. Past the deadline it gets 1 ms, since the limit never reaches 0.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, ToTimeLimit(m_deadline - Clock::now()));
}

void WebExchange::SetHeaders() {
    curl_slist* lines = curl_slist_append(nullptr, "Expect:");  // spares large uploads a round trip
    for (const auto& [name, value] : m_transfer->options.headers) {
        lines = curl_slist_append(lines, fmt::format("{}: {}", name, value).c_str());
    }
    // libcurl keeps only the pointer to the list, so the list has to live as long as the handle
    // may use it.
    m_headers.reset(lines);
    curl_easy_setopt(m_handle.get(), CURLOPT_HTTPHEADER, lines);
}

void WebExchange::SetPayload() {
    if (const auto* bytes = std::get_if<std::string>(&m_transfer->payload)) {
        curl_easy_setopt(m_handle.get(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(bytes->size()));
        // libcurl does not copy these bytes; they stay in the transfer, which this object shares.
        // The size is given explicitly because the payload may contain zero bytes.
        curl_easy_setopt(m_handle.get(), CURLOPT_POSTFIELDS, bytes->data());
    } else if (const auto* form = std::get_if<WebForm>(&m_transfer->payload)) {
        m_form.reset(curl_mime_init(m_handle.get()));
        for (const WebFormField& field : *form) {
            curl_mimepart* part = curl_mime_addpart(m_form.get());
            curl_mime_name(part, field.name.c_str());
            curl_mime_data(part, field.data.data(), field.data.size());
            if (!field.fileName.empty()) curl_mime_filename(part, field.fileName.c_str());
            if (!field.mimeType.empty()) curl_mime_type(part, field.mimeType.c_str());
        }
        curl_easy_setopt(m_handle.get(), CURLOPT_MIMEPOST, m_form.get());
    }
}

std::string WebExchange::RedirectTarget(long status) const {
    // A payload may hold credentials, so it goes nowhere else; only "see other" says that it was taken.
    const bool posted = m_redirects == 0 && !std::holds_alternative<std::monostate>(m_transfer->payload);
    // A first hop with a payload follows a 303 but ends on a 302 or 307 with that status as its
    // error. Later hops carry no payload and follow any redirect, until a sixth one ends the
    // transfer in the same way.
    if (m_redirects == MAX_REDIRECTS || (posted && status != STATUS_SEE_OTHER)) return {};
    const char* url = nullptr;
    curl_easy_getinfo(m_handle.get(), CURLINFO_REDIRECT_URL, &url);
    return url ? url : "";
}

void WebExchange::Complete(CURLcode result, long status) {
    WebReply& reply = m_transfer->reply;
    reply.status = static_cast<int>(status);
    reply.error = ErrorText(result, status);
    // A broken transfer drops its partial body, but an HTTP error such as 404 keeps the page that
    // came with it.
    if (result != CURLE_OK) reply.body.clear();
    curl_header* header = nullptr;
    while ((header = curl_easy_nextheader(m_handle.get(), CURLH_HEADER, -1, header))) {
        reply.headers.push_back({header->name, header->value});
    }
    m_transfer->ReadBody();
    // Comes last, because `ReplyOf` hands out the reply as soon as it sees this flag.
    m_transfer->done = true;
}

}  // namespace engine

/*
 * Gives callers a handle on a transfer that runs elsewhere. The factory functions go through
 * `Start`, which checks the request and either submits it to the worker or finishes it at once
 * with an error. The accessors read through `ReplyOf`, so polling `isDone` is enough to know when
 * they have something to tell. Destroying the request cancels a transfer that is still running.
 */
#include "engine/net/web_request.h"

#include <algorithm>
#include <cctype>

#include "engine/net/web_transfer.h"
#include "engine/net/web_worker.h"

namespace engine {
namespace {

// The bytes are taken as unsigned because `std::tolower` is undefined for negative values, which a
// plain char above 127 may have.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

/// A line break would let the text add headers of its own.
bool BreaksLine(const WebHeader& header) {
    return (header.name + header.value).find_first_of("\r\n") != std::string::npos;
}

// The text becomes the reply's error, and an empty one means that the request may be sent.
std::string FindFault(const WebTransfer& transfer) {
    if (transfer.url.empty()) return "No address is set";
    if (std::ranges::any_of(transfer.options.headers, BreaksLine)) return "A request header holds a line break";
    return {};
}

std::shared_ptr<WebTransfer> Start(std::string url, WebTransfer::Payload payload, WebOptions options) {
    auto transfer = std::make_shared<WebTransfer>(std::move(url), std::move(payload), std::move(options));
    transfer->reply.error = FindFault(*transfer);
    if (transfer->reply.error.empty()) {
        // Set before the worker gets the transfer, so the flag is not written while another thread
        // may be using it.
        transfer->submitted = true;
        WebWorker::Instance().Submit(transfer);
    } else {
        // A refused request goes through the same last steps as one that `WebExchange` completes,
        // so callers meet a single kind of failure.
        transfer->ReadBody();
        transfer->done = true;
    }
    return transfer;
}

// Until the transfer is done, the worker may still be writing the reply, so callers get an empty
// one instead. It is static because the accessors return references into it. A reference taken
// before the end stays empty; call the accessor again afterwards.
const WebReply& ReplyOf(const WebTransfer& transfer) {
    static const WebReply NONE_YET;
    return transfer.done ? transfer.reply : NONE_YET;
}

}  // namespace

std::unique_ptr<WebRequest> WebRequest::Get(std::string url, WebOptions options) {
    return std::unique_ptr<WebRequest>(new WebRequest(Start(std::move(url), {}, std::move(options))));
}

// An empty body is still posted, because `WebExchange` goes by the payload's type and not by its
// size.
std::unique_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, WebOptions options) {
    return std::unique_ptr<WebRequest>(new WebRequest(Start(std::move(url), std::move(body), std::move(options))));
}

std::unique_ptr<WebRequest> WebRequest::PostForm(std::string url, WebForm form, WebOptions options) {
    return std::unique_ptr<WebRequest>(new WebRequest(Start(std::move(url), std::move(form), std::move(options))));
}

bool WebRequest::Drain(float seconds) { return WebWorker::Instance().WaitUntilIdle(seconds); }

void WebRequest::ReleaseOnWorker(std::shared_ptr<const void> value) { WebWorker::Release(std::move(value)); }

WebRequest::WebRequest(std::shared_ptr<WebTransfer> transfer) : m_transfer(std::move(transfer)) {}

// The worker is not woken: a request kept in a static may outlive it, and it looks at the flag often enough.
WebRequest::~WebRequest() {
    // `WebExchange::isOver` reads this flag. An exchange still at work shares the transfer, so
    // dropping this reference does not pull it away.
    m_transfer->cancelled = true;
    // A transfer that `Start` refused never reached the worker and is simply freed here.
    if (m_transfer->done && m_transfer->submitted) ReleaseOnWorker(std::move(m_transfer));
}

bool WebRequest::isDone() const { return m_transfer->done; }

const std::string& WebRequest::error() const { return ReplyOf(*m_transfer).error; }

const std::string& WebRequest::body() const { return ReplyOf(*m_transfer).body; }

const std::shared_ptr<const void>& WebRequest::bodyRead() const { return ReplyOf(*m_transfer).bodyRead; }

int WebRequest::status() const { return ReplyOf(*m_transfer).status; }

std::optional<std::string> WebRequest::responseHeader(std::string_view name) const {
    for (const WebHeader& header : ReplyOf(*m_transfer).headers) {
        // The first match wins when a reply repeats a header.
        if (EqualIgnoringCase(header.name, name)) return header.value;
    }
    return std::nullopt;
}

}  // namespace engine

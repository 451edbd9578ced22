#pragma once

#include <atomic>
#include <variant>

#include "engine/net/web_request.h"

namespace engine {

struct WebReply {
    int status = 0;
    std::string error;
    std::string body;
    std::vector<WebHeader> headers;
    std::shared_ptr<const void> bodyRead;  ///< By `WebOptions::readBody`.
};

/// What a request shares with the worker thread. `reply` is the worker's until `done` is set, then the request's.
struct WebTransfer {
    /// Nothing for a GET, bytes or a form for a POST.
    using Payload = std::variant<std::monostate, std::string, WebForm>;

    std::string url;
    Payload payload;
    WebOptions options;
    WebReply reply;
    std::atomic<bool> done = false;
    std::atomic<bool> cancelled = false;
    /// Handed to the worker, which therefore runs.
    bool submitted = false;

    /// The last step before `done`, on whichever thread ends the transfer.
    void ReadBody() {
        if (options.readBody && !cancelled) reply.bodyRead = options.readBody(reply.body);
    }
};

}  // namespace engine

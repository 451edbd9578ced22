#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct WebTransfer;

struct WebHeader {
    std::string name;
    std::string value;
};

/// One part of a multipart form: a plain field, or a file when `fileName` is set.
struct WebFormField {
    std::string name;
    std::string data;
    std::string fileName;
    std::string mimeType;
};

using WebForm = std::vector<WebFormField>;

/// Makes something of a finished reply's body on the worker thread, before the request counts as done, so that a
/// costly reading holds up no frame. It runs beside the game: it may use nothing but its argument and what it makes.
using WebBodyReader = std::function<std::shared_ptr<const void>(const std::string& body)>;

struct WebOptions {
    std::vector<WebHeader> headers;  ///< Sent to the given address only, never to one that it redirects to.
    float connectTimeout = 10;       ///< Seconds for name look-up plus connection.
    float timeout = 30;              ///< Seconds for the whole exchange.
    std::size_t maxBodySize = 8 << 20;
    WebBodyReader readBody;  ///< Given the body of every reply, a refusal's too; may be empty.
};

/// An HTTP or HTTPS exchange that runs in the background, with or without frames, and is polled by its owner.
/// Nothing here waits for the network: destroying a request in flight cancels it and returns at once.
/// A request without an address is finished from the start, with an error.
class WebRequest {
public:
    static std::unique_ptr<WebRequest> Get(std::string url, WebOptions options = {});
    static std::unique_ptr<WebRequest> Post(std::string url, std::string body, WebOptions options = {});
    static std::unique_ptr<WebRequest> PostForm(std::string url, WebForm form, WebOptions options = {});

    /// Gives the requests in flight up to `seconds` to finish before the program quits; tells whether all did.
    static bool Drain(float seconds);
    /// Lets go of `value`, something read from a reply, on the web worker: freeing a tree of tens of thousands of
    /// values costs about as much as reading it. A request lets go of its own body and `bodyRead` so too.
    static void ReleaseOnWorker(std::shared_ptr<const void> value);

    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    bool isDone() const;

    /// Empty while running and on success. A refusing status is an error too. Never holds the address.
    const std::string& error() const;
    /// The reply's bytes, also those of a refusal; empty while running.
    const std::string& body() const;
    /// The HTTP status; 0 while running and when no server answered.
    int status() const;
    /// What the options' `readBody` made of the body; null without one, and while running.
    const std::shared_ptr<const void>& bodyRead() const;
    /// A header of the reply, whatever the case of its name.
    std::optional<std::string> responseHeader(std::string_view name) const;

private:
    explicit WebRequest(std::shared_ptr<WebTransfer> transfer);

    std::shared_ptr<WebTransfer> m_transfer;
};

}  // namespace engine

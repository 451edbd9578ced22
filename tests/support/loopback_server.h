#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace test {

/// A real HTTP server on the loopback interface, for as long as this lives. Its handler runs on another thread.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        /// With the query.
        std::string target;
        std::map<std::string, std::string> headers;
        std::string body;
    };

    struct Reply {
        int status = 200;
        std::map<std::string, std::string> headers;
        std::string body;
    };

    /// Answering nothing keeps the client waiting until the server goes.
    using Handler = std::function<std::optional<Reply>(const Request&)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();

    /// Such as "http://127.0.0.1:40000".
    const std::string& url() const { return m_url; }

private:
    struct Running;

    std::unique_ptr<Running> m_running;
    std::string m_url;
};

}  // namespace test

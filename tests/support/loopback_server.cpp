#include "support/loopback_server.h"

#include <httplib.h>

#include <latch>
#include <thread>

namespace test {

struct LoopbackServer::Running {
    httplib::Server server;
    std::latch closing{1};
    std::thread thread;
};

LoopbackServer::LoopbackServer(Handler handler) : m_running(std::make_unique<Running>()) {
    const auto serve = [this, handler = std::move(handler)](const httplib::Request& in, httplib::Response& out) {
        const std::optional<Reply> reply =
            handler({in.method, in.target, {in.headers.begin(), in.headers.end()}, in.body});
        // Holds the client until the destructor counts the latch down.
        if (!reply) return m_running->closing.wait();
        out.status = reply->status;
        out.headers.insert(reply->headers.begin(), reply->headers.end());
        out.body = reply->body;
    };
    httplib::Server& server = m_running->server;
    server.Get(".*", serve).Post(".*", serve);
    server.set_keep_alive_max_count(1);  // an idle connection would hold up the end of the test

    // Binding comes before the thread starts, so the port is known here.
    m_url = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    m_running->thread = std::thread([&server] { server.listen_after_bind(); });
    while (server.is_valid() && !server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // The latch must open first: a handler still waiting on it would keep the server from
    // finishing, and the join would hang.
    m_running->closing.count_down();
    m_running->server.stop();
    m_running->thread.join();
}

}  // namespace test

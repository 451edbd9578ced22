/*
 * Exercises WebRequest against a real httplib server on the loopback interface. The fixture
 * registers the routes, starts the server on a thread of its own and builds addresses from the
 * port it was given. A test then starts a request, in most cases waits for it through Finished,
 * and compares its body, error or headers with what the route sends. The wait goes through the
 * static Drain, which covers other requests still in flight too. Teardown depends on order: the
 * blocked route is released first, then the server stops and its thread is joined.
 */
#include "engine/net/web_request.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <future>
#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using httplib::Request;
using httplib::Response;

/// Runs a server on a free loopback port while it lives.
class Listening {
public:
    // Members are set in the order of their declaration, so the port is bound before the thread
    // starts to listen on it. Waiting for is_running() matters for the end too: a stop() that came
    // before the server ran could go unnoticed and leave the join waiting.
    explicit Listening(httplib::Server& server)
        : m_server(server),
          m_port(server.bind_to_any_port("127.0.0.1")),
          m_thread([&] { server.listen_after_bind(); }) {
        while (!server.is_running()) std::this_thread::sleep_for(1ms);
    }
    // stop() makes listen_after_bind() return; m_thread, declared last and so destroyed first,
    // then joins.
    ~Listening() { m_server.stop(); }

    int port() const { return m_port; }

private:
    httplib::Server& m_server;
    int m_port;
    std::jthread m_thread;
};

// Takes the request over and hands it back, so in Finished(...)->body() the temporary lives to the
// end of the whole expression.
std::unique_ptr<WebRequest> Finished(std::unique_ptr<WebRequest> request) {
    EXPECT_TRUE(WebRequest::Drain(20));
    EXPECT_TRUE(request->isDone());
    return request;
}

class WebRequestTest : public testing::Test {
protected:
    WebRequestTest() {
        // Answers token, bar, body: a post of "save" without the header gives "|save", and a bare
        // "|" shows that neither arrived.
        const auto echo = [](const Request& request, Response& response) {
            response.set_header("Date", "today");
            response.set_content(request.get_header_value("X-Token") + "|" + request.body, "text/plain");
        };
        const auto redirect = [](const Request& request, Response& response) {
            response.set_redirect(request.get_param_value("to"), std::stoi(request.get_param_value("status")));
        };
        // One request per connection, so no server thread lingers on an idle one and delays the
        // stop.
        m_server.set_keep_alive_max_count(1);
        m_server.Get("/echo", echo).Post("/echo", echo).Get("/redirect", redirect).Post("/redirect", redirect);
        m_server.Get("/loop", [](const Request&, Response& response) { response.set_redirect("/loop"); });
        m_server.Get("/large", [](const Request&, Response& response) { response.body.assign(100'000, 'x'); });
        m_server.Get("/silent", [this](const Request&, Response&) { m_released.wait(); });
        m_server.Post("/form", [](const Request& request, Response& response) {
            const auto file = request.get_file_value("source");
            response.body =
                request.get_file_value("message").content + file.filename + file.content_type + file.content;
        });
        // Comes last, since from here on the server thread reads the routes.
        m_listening.emplace(m_server);
    }
    // Runs before the members are destroyed. A /silent handler may still be waiting, and the join
    // in m_listening's destructor would wait for it forever.
    ~WebRequestTest() override { m_release.set_value(); }

    std::string Url(std::string_view path) const {
        return fmt::format("http://127.0.0.1:{}{}", m_listening->port(), path);
    }

    const WebOptions WITH_TOKEN = {.headers = {{"X-Token", "secret"}}};

private:
    std::promise<void> m_release;
    std::shared_future<void> m_released = m_release.get_future();
    httplib::Server m_server;
    std::optional<Listening> m_listening;
};

TEST_F(WebRequestTest, CarriesBytesHeadersAndForms) {
    const auto get = Finished(WebRequest::Get(Url("/echo")));
    EXPECT_EQ(get->error(), "");
    // Header names match without regard to case, but in full: "Dat" finds nothing.
    EXPECT_EQ(get->responseHeader("DATE"), "today");
    EXPECT_EQ(get->responseHeader("Dat"), std::nullopt);

    // The s suffix keeps the zero byte and what follows it; a plain literal would end at "a".
    EXPECT_EQ(Finished(WebRequest::Post(Url("/echo"), "a\0b"s, WITH_TOKEN))->body(), "secret|a\0b"s);

    const WebForm form = {{"message", "look"}, {"source", "\0png"s, "shot.png", "image/png"}};
    EXPECT_EQ(Finished(WebRequest::PostForm(Url("/form"), form))->body(), "lookshot.pngimage/png\0png"s);
}

TEST_F(WebRequestTest, FailuresGiveAnErrorWithoutTheAddress) {
    // The cases stop at different points: an unknown route, 100,000 bytes against a limit of
    // 50,000, a reply that doesn't come in time, endless redirects, a redirect to another scheme,
    // a line break in a header value, and addresses that can't be fetched at all. Where the query
    // holds "secret", the error must not repeat it.
    const std::pair<std::string, WebOptions> cases[] = {
        {Url("/missing?token=secret"), {}},
        {Url("/large?token=secret"), {.maxBodySize = 50'000}},
        {Url("/silent?token=secret"), {.timeout = 0.1F}},
        {Url("/loop"), {}},
        {Url("/redirect?status=302&to=file:///etc/passwd"), {}},
        {Url("/echo"), {.headers = {{"X-Token", "a\r\nX-Admin: 1"}}}},
        {"file:///etc/passwd", {}},
        {"http://127.0.0.1:1/?token=secret", {}},
        {"/only/a/path?token=secret", {}},
    };
    for (const auto& [url, options] : cases) {
        const auto request = Finished(WebRequest::Get(url, options));
        EXPECT_NE(request->error(), "") << url;
        EXPECT_EQ(request->error().find("secret"), std::string::npos) << request->error();
        EXPECT_EQ(request->body(), "") << url;
    }
}

// The body is read beside the game, and the request is done only once it has been: a refusal's body too, and the
// empty one of a request that never went.
TEST_F(WebRequestTest, ItsBodyIsReadOnTheWorkerBeforeItIsDone) {
    using Read = std::pair<std::string, std::thread::id>;
    const WebOptions options{.readBody = [](const std::string& body) {
        return std::make_shared<const Read>(body.substr(0, 8), std::this_thread::get_id());
    }};
    for (const char* path : {"/echo", "/large", "/missing"}) {
        const auto request = Finished(WebRequest::Get(Url(path), options));
        ASSERT_TRUE(request->bodyRead()) << path;
        // bodyRead() is untyped, so the cast must name the type that readBody made. The references
        // stay valid because the request still holds the value.
        const auto& [body, thread] = *std::static_pointer_cast<const Read>(request->bodyRead());
        EXPECT_EQ(body, request->body().substr(0, 8)) << path;
        EXPECT_NE(thread, std::this_thread::get_id()) << path;
    }
    // Read without Finished: a request with no address is done at once, and readBody has already
    // been given an empty body.
    EXPECT_EQ(std::static_pointer_cast<const Read>(WebRequest::Get("", options)->bodyRead())->first, "");
    EXPECT_FALSE(Finished(WebRequest::Get(Url("/echo")))->bodyRead());
}

/// Where a value read from a reply is freed: the thread's id, once it is.
class Freed {
public:
    explicit Freed(std::shared_ptr<std::promise<std::thread::id>> where) : m_where(std::move(where)) {}
    // A promise can be set only once, so each gets a single Freed. make_shared builds it in place;
    // the destructor of a temporary copy would set the promise too early.
    ~Freed() { m_where->set_value(std::this_thread::get_id()); }

private:
    std::shared_ptr<std::promise<std::thread::id>> m_where;
};

/// A reply's body and what was read from it may be a tree of tens of thousands of values, which costs about as much to
/// free as to read: a finished request lets go of them on the worker, and so may whoever kept part of them.
TEST_F(WebRequestTest, WhatARequestReadIsFreedOnTheWorker) {
    const auto freedAfter = [](const std::function<void(std::shared_ptr<std::promise<std::thread::id>>)>& drop) {
        const auto where = std::make_shared<std::promise<std::thread::id>>();
        std::future<std::thread::id> freed = where->get_future();
        drop(where);
        EXPECT_EQ(freed.wait_for(5s), std::future_status::ready);
        return freed.get();
    };
    const auto main = std::this_thread::get_id();
    // The finished request is dropped here, on the main thread, at the end of the statement, yet
    // the value's destructor has to run on another.
    EXPECT_NE(freedAfter([&](auto where) {
                  Finished(WebRequest::Get(Url("/echo"), {.readBody = [where](const std::string&) {
                                               return std::make_shared<const Freed>(where);
                                           }}));
              }),
              main);
    EXPECT_NE(freedAfter([&](auto where) {
                  std::shared_ptr<const void> kept;
                  Finished(WebRequest::Get(Url("/echo"), {.readBody = [&kept, where](const std::string&) {
                                               // Written on the worker and read by the test only
                                               // after Finished has returned. This second reference
                                               // keeps the value alive when the request lets go, so
                                               // the release below decides where it is freed.
                                               kept = std::make_shared<const Freed>(where);
                                               return kept;
                                           }}));
                  WebRequest::ReleaseOnWorker(std::move(kept));
              }),
              main);
}

TEST_F(WebRequestTest, WithoutAnAddressItHasFailedAtTheFirstPoll) {
    const auto request = WebRequest::Get("");
    EXPECT_TRUE(request->isDone());
    EXPECT_NE(request->error(), "");
}

TEST_F(WebRequestTest, RedirectsCarryNeitherHeadersNorPayload) {
    EXPECT_EQ(Finished(WebRequest::Get(Url("/redirect?status=302&to=/echo"), WITH_TOKEN))->body(), "|");
    EXPECT_EQ(Finished(WebRequest::Post(Url("/redirect?status=303&to=/echo"), "save", WITH_TOKEN))->body(), "|");
    // A 307 asks for the same method and payload again. Since the payload is not passed on, the
    // redirect is not followed and its status becomes the error.
    EXPECT_EQ(Finished(WebRequest::Post(Url("/redirect?status=307&to=/echo"), "save"))->error(), "HTTP status 307");
}

TEST_F(WebRequestTest, ASilentServerHoldsUpNothingAndItsRequestCanBeDropped) {
    // The long timeout keeps this request pending throughout, so the short Drain has to give up;
    // once it is dropped, Drain has nothing left to wait for.
    auto silent = WebRequest::Get(Url("/silent"), {.timeout = 600});
    const auto other = WebRequest::Get(Url("/echo"));
    while (!other->isDone()) std::this_thread::sleep_for(1ms);
    EXPECT_FALSE(silent->isDone());
    EXPECT_FALSE(WebRequest::Drain(0.05F));
    silent.reset();
    EXPECT_TRUE(WebRequest::Drain(20));
}

TEST(WebRequestTls, RefusesACertificateThatNobodyVouchesFor) {
    const std::string pem = fmt::format("{}kestrow_{}.pem", testing::TempDir(), getpid());
    // Makes a self-signed certificate, with key and certificate in one file. -nodes leaves the key
    // without a passphrase, which nobody could type here. The openssl tool must be on the path.
    const std::string command = fmt::format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=127.0.0.1 "
        "-keyout '{0}' -out '{0}' 2>/dev/null",
        pem);
    ASSERT_EQ(std::system(command.c_str()), 0);
    httplib::SSLServer server(pem.c_str(), pem.c_str());
    // The server has loaded the file by now; removing it before the assertion leaves nothing
    // behind if that fails.
    std::filesystem::remove(pem);
    ASSERT_TRUE(server.is_valid());
    const Listening listening(server);

    const auto request = Finished(WebRequest::Get(fmt::format("https://127.0.0.1:{}/", listening.port())));
    // Zero means that no HTTP reply was received: the connection ended at the handshake.
    EXPECT_EQ(request->status(), 0);
    EXPECT_NE(request->error().find("certificate"), std::string::npos) << request->error();
}

}  // namespace
}  // namespace engine

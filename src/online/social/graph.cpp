/*
 * Queues Graph API requests and downloads, and moves each through its stages on calls to Update. A
 * request first waits for its permissions, then goes out, and on a later pass its finished reply
 * is handed to the callback and the entry is dropped. Downloads are queued already running, so
 * they skip the permission step. Replies are delivered only from Update, so it must be called
 * regularly.
 */
#include "online/social/graph.h"

#include "core/app.h"
#include "online/tokens.h"
#include "platform/config.h"

namespace ks::graph {
namespace {

constexpr const char* VERSION_PATH = "v2.2/";

struct Exchange {
    std::string path;
    std::optional<engine::WebForm> form;
    Facebook::Permissions permissions = Facebook::Permissions::None;
    Facebook::ResultCallback callback;
    std::unique_ptr<engine::WebRequest> www;
    bool isDownload = false;
    bool onProcessing = false;
    bool over = false;
};

std::vector<std::shared_ptr<Exchange>> g_exchanges;

/// The reply being delivered and its tree, which the web worker read, so that a callback reading it costs no frame.
struct Delivery {
    const std::string* body = nullptr;
    std::shared_ptr<const void> json;  // of std::optional<JsonData>
};

Delivery g_delivery;

// Runs on the web worker, so it touches nothing shared. A failed parse is kept too, as an empty
// optional, which spares GetJSONData a second attempt. The type stored here must match the cast
// there exactly.
std::shared_ptr<const void> ReadOnWorker(const std::string& body) {
    return std::make_shared<const std::optional<JsonData>>(JsonData::ParseJson(body));
}

void Start(Exchange& exchange) {
    std::string path = VERSION_PATH + exchange.path;
    if (exchange.permissions != Facebook::Permissions::None) {
        // A path that has a query, such as "5?fields=first_name", gets "&", while a bare "me" gets
        // "?". The token is read here and not in Request, because a login may come in between.
        path += path.find('?') == std::string::npos ? '?' : '&';
        path += "access_token=" + platform::PercentEncode(Facebook::accessToken());
    }
    const std::string url = AddressForToken(platform::Config::current().social.graphUrl, path);
    engine::WebOptions options{.readBody = ReadOnWorker};
    // The form is moved out, so an exchange can be started only once.
    exchange.www = exchange.form ? engine::WebRequest::PostForm(url, std::move(*exchange.form), std::move(options))
                                 : engine::WebRequest::Get(url, std::move(options));
}

void End(Exchange& exchange, const std::string& text, bool error) {
    exchange.over = true;
    exchange.callback(text, error);
}

void Authorize(const std::shared_ptr<Exchange>& exchange) {
    // Set before asking, since the action may run only after a login; otherwise each Update until
    // then would ask again for the same exchange.
    exchange->onProcessing = true;
    Facebook::DoActionWithPermissions(
        [exchange](const std::string& error) { error.empty() ? Start(*exchange) : End(*exchange, error, true); },
        exchange->permissions);
}

void Deliver(Exchange& exchange) {
    const std::string& error = exchange.www->error();
    if (error.empty()) {
        App::OnServiceAnswered();
        // GetJSONData recognises the reply by its address, so a callback that passes on a copy
        // causes a fresh parse. The earlier delivery is put back afterwards, so no pointer to this
        // body outlives the exchange.
        const Delivery before = std::exchange(g_delivery, {&exchange.www->body(), exchange.www->bodyRead()});
        End(exchange, exchange.www->body(), false);
        g_delivery = before;
        return;
    }
    // A failed download is not logged here; its callback receives the error text.
    if (!exchange.isDownload) ksi::App::Error("www error:" + error);
    End(exchange, error, true);
}

}  // namespace

void Request(std::string path, std::optional<engine::WebForm> form, Facebook::Permissions kind,
             Facebook::ResultCallback callback) {
    g_exchanges.push_back(
        std::make_shared<Exchange>(Exchange{std::move(path), std::move(form), kind, std::move(callback)}));
}

void Download(const std::string& url, Facebook::ResultCallback callback) {
    g_exchanges.push_back(std::make_shared<Exchange>(Exchange{
        .callback = std::move(callback),
        .www = engine::WebRequest::Get(platform::IsWebAddress(url) ? url : ""),
        .isDownload = true,
        .onProcessing = true,
    }));
}

void Update() {
    // By index and by a copy of the pointer: callbacks ask for more.
    for (std::size_t i = 0; i < g_exchanges.size(); ++i) {
        const std::shared_ptr<Exchange> exchange = g_exchanges[i];
        if (!exchange->onProcessing) {
            Authorize(exchange);
        } else if (exchange->www && exchange->www->isDone()) {
            Deliver(*exchange);
        }
    }
    // Erased only after the loop, so that the indexes hold while it runs.
    std::erase_if(g_exchanges, [](const auto& exchange) { return exchange->over; });
}

std::optional<JsonData> GetJSONData(const std::string& reply) {
    const std::optional<JsonData> json = &reply == g_delivery.body && g_delivery.json
                                             ? *std::static_pointer_cast<const std::optional<JsonData>>(g_delivery.json)
                                             : JsonData::ParseJson(reply);
    if (!json) return std::nullopt;
    // Tried first, so a reply that holds "data" is returned without a look at "error".
    if (auto data = json->GetData("data")) return data;
    // Whatever its kind, an "error" means that the rest of the reply is no answer to trust.
    if (!json->Has("error")) return json;
    const auto error = json->GetObject("error");
    const auto message = error ? error->GetString("message") : std::nullopt;
    Facebook::Error(message ? "facebook error: " + MaskToken(*message, Facebook::accessToken())
                            : "facebook error: no message");
    return std::nullopt;
}

}  // namespace ks::graph

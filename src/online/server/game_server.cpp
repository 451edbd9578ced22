#include "online/server/game_server.h"

#include <algorithm>

#include "account/preferences/player_preferences.h"
#include "core/app.h"
#include "core/ksi_app.h"
#include "engine/net/web_request.h"
#include "online/server/protocol.h"
#include "online/tokens.h"
#include "platform/config.h"

namespace ks {
namespace {

using Server = GameServer_Azure;
using Status = Server::RequestStatus;
using engine::WebRequest;

struct UserToken {
    std::string provider;
    std::string token;

    bool operator==(const UserToken&) const = default;
};

struct AzureToken {
    UserToken userToken;
    std::string token;
};

struct Login {
    UserToken userToken;
    std::unique_ptr<WebRequest> www;
};

struct Request final : Server::IRequest {
    explicit Request(Server::RequestData data) : m_data(std::move(data)) {}

    Status status() const override { return m_status; }
    const std::string& error() const override { return m_error; }
    const Server::GameData* serverGameData() const override { return m_serverGameData ? &*m_serverGameData : nullptr; }
    const Server::GameData* gameData() const override { return &*m_data.gameData; }
    std::vector<Server::Product> serverProducts() const override { return m_serverProducts; }
    void RemoveServerProduct(const Server::Product& product) override { std::erase(m_serverProducts, product); }

    Server::RequestData m_data;
    Status m_status = Status::Pending;
    std::string m_error;
    protocol::Scores m_tournamentScores;
    std::optional<Server::GameData> m_serverGameData;
    std::vector<Server::Product> m_serverProducts;
    std::unique_ptr<WebRequest> m_www;
};

struct Client {
    std::string apiName;
    bool initialized = false;

    std::optional<UserToken> currentUserToken;
    std::optional<AzureToken> azureToken;
    std::optional<Login> login;

    Server::PlayerData selfData;
    std::vector<std::string> opponents;
    protocol::Scores tournamentScores;

    OrderedMap<std::string, Server::PlayerData> opponentDatas;
    int opponentsPassport = 0;
    std::optional<JsonData> multiplayerData;
    std::shared_ptr<const Server::TournamentEntrants> multiplayerEntrants;  // taken from the worker, not copied
    int multiplayerPassport = 0;
    std::unique_ptr<WebRequest> tournamentsDownload;

    std::vector<std::shared_ptr<Request>> requests;  // oldest first
    std::shared_ptr<Request> lastResponse;
    DateTime lastConnectionTimeUTC;
};

Client g_client;

bool IsLoggedIn() { return g_client.azureToken && g_client.azureToken->userToken == g_client.currentUserToken; }

/// The multiplayer data as the web worker reads it, with its tournaments' players.
struct MultiplayerRead {
    std::optional<JsonData> data;
    std::shared_ptr<const Server::TournamentEntrants> entrants;

    static MultiplayerRead Of(std::optional<JsonData> data) {
        MultiplayerRead read{std::move(data)};
        if (read.data) {
            read.entrants =
                std::make_shared<const Server::TournamentEntrants>(protocol::ReadTournamentEntrants(*read.data));
        }
        return read;
    }
};

/// A body as the web worker reads it, so that a reply as costly as the reader allows holds up no frame: the tree, the
/// products that the server sends as a text of their own, and the friends and the tournaments' players, of whom it
/// may send tens of thousands.
struct BodyRead {
    std::optional<JsonData> reply;
    std::vector<Server::Product> products;
    std::vector<protocol::FriendEntry> friends;
    MultiplayerRead multiplayer;

    static BodyRead Of(std::string_view body) {
        BodyRead read{JsonData::ParseJson(body)};
        if (!read.reply) return read;
        read.products = protocol::ReadProducts(*read.reply);
        read.friends = protocol::ReadPlayers(*read.reply);
        read.multiplayer = MultiplayerRead::Of(read.reply->GetObject("multiplayer"));
        return read;
    }
};

std::shared_ptr<const void> ReadOnWorker(const std::string& body) {
    return std::make_shared<const BodyRead>(BodyRead::Of(body));
}

std::unique_ptr<WebRequest> PostJson(const std::string& path, std::string body,
                                     std::vector<engine::WebHeader> headers = {}) {
    headers.push_back({"Content-Type", "application/json"});
    return WebRequest::Post(AddressForToken(platform::Config::current().gameServer, path), std::move(body),
                            {.headers = std::move(headers), .readBody = ReadOnWorker});
}

/// A body read once, whatever the status: the server refuses with an error status too, and then its body holds the
/// server's own words, a reply to be read like any other. Only a status without such a refusal stays the transport's
/// fault. A body may be as costly as the reader allows, so it is never read twice, nor on the main thread.
struct Answer {
    bool transportFault = false;
    std::shared_ptr<const BodyRead> body;

    const std::optional<JsonData>& reply() const { return body->reply; }
};

Answer ReadAnswer(const WebRequest& www) {
    auto body = std::static_pointer_cast<const BodyRead>(www.bodyRead());
    const bool fault = !www.error().empty() && (!body->reply || !protocol::ReadRefusal(*body->reply));
    return {fault, std::move(body)};
}

void SetMultiplayerData(const MultiplayerRead& read) {
    if (!read.data) return;
    // The data before holds the whole reply that brought it, which is let go of beside the game, as a reply is.
    WebRequest::ReleaseOnWorker(
        std::make_shared<const std::optional<JsonData>>(std::exchange(g_client.multiplayerData, read.data)));
    WebRequest::ReleaseOnWorker(std::exchange(g_client.multiplayerEntrants, read.entrants));
    ++g_client.multiplayerPassport;
}

void PollTournamentsFile() {
    if (!g_client.tournamentsDownload || !g_client.tournamentsDownload->isDone()) return;
    const std::unique_ptr<WebRequest> download = std::move(g_client.tournamentsDownload);
    if (!download->error().empty()) return Server::Error("unable to get current tournaments");
    App::OnServiceAnswered();
    if (!g_client.multiplayerData) {
        SetMultiplayerData(*std::static_pointer_cast<const MultiplayerRead>(download->bodyRead()));
    }
}

/// What came under the server token before: its answers belong to a user who may not be the current one.
void StartLoginOver() {
    g_client.azureToken.reset();
    g_client.lastResponse.reset();
    std::erase_if(g_client.requests, [](const auto& request) { return request->m_status != Status::Pending; });
}

void StartLogin() {
    StartLoginOver();
    const UserToken& user = *g_client.currentUserToken;
    g_client.login = {user, PostJson("login/" + user.provider, protocol::WriteLogin(user.token))};
}

/// The answer belongs to the user who asked, who may not be the current one any more.
void FinishLogin() {
    const Login login = *std::exchange(g_client.login, std::nullopt);
    const Answer answer = ReadAnswer(*login.www);
    const protocol::LoginResult result =
        answer.transportFault ? protocol::LoginResult{.error = "AUTH:" + login.www->error()}
                              : protocol::ReadLogin(answer.reply(), login.www->body(), login.userToken.token);
    if (result.error.empty()) {
        g_client.azureToken = {login.userToken, result.serverToken};
        App::OnServiceAnswered();
        return;
    }
    if (g_client.currentUserToken == login.userToken) g_client.currentUserToken.reset();
    Server::Error(result.error);
}

/// Scores that no reply has taken yet are kept in the device's own store, as well as in memory, so that a kill or a
/// failed request doesn't lose them; the synced store is what a cloud load replaces.
constexpr const char* PENDING_SECTION = "azure";
constexpr const char* PENDING_COUNT = "tournamentScoreCount";
constexpr const char* PENDING_SCORE = "tournamentScore";

void StorePendingScores() {
    PlayerPreferences::Prefs local = PlayerPreferences::GetLocalPrefs(PENDING_SECTION);
    local.SetCount(g_client.tournamentScores.size(), PENDING_COUNT);
    for (int i = 0; const auto& [id, score] : g_client.tournamentScores) {
        local.SetString(id, PENDING_SCORE, i, "id");
        local.SetInt(score, PENDING_SCORE, i++, "score");
    }
    ksi::App::prefs().Save();
}

void LoadPendingScores() {
    const PlayerPreferences::Prefs local = PlayerPreferences::GetLocalPrefs(PENDING_SECTION);
    for (int i = 0, count = local.GetCount(PENDING_COUNT); i < count; ++i) {
        const std::string id = local.GetString(PENDING_SCORE, i, "id");
        const int score = local.GetInt(PENDING_SCORE, i, "score");
        if (id.empty() || score <= 0) continue;
        int& pending = g_client.tournamentScores[id];
        pending = std::max(pending, score);
    }
}

void Send(Request& request) {
    if (request.m_status != Status::Pending || !IsLoggedIn()) return;
    request.m_tournamentScores = g_client.tournamentScores;
    request.m_www = PostJson(
        "api/" + g_client.apiName,
        protocol::WriteRequest(request.m_data, g_client.selfData, g_client.opponents, request.m_tournamentScores),
        {{"X-ZUMO-AUTH", g_client.azureToken->token}});
    request.m_status = Status::WaitForResponse;
    g_client.lastConnectionTimeUTC = ksi::App::timeUTC();
}

/// A better score that was recorded while the request was under way still has to be sent.
void ForgetDeliveredScores(const protocol::Scores& delivered) {
    bool forgot = false;
    for (const auto& [id, score] : delivered) {
        const int* pending = g_client.tournamentScores.Find(id);
        if (pending && *pending <= score) forgot = g_client.tournamentScores.erase(id) || forgot;
    }
    if (forgot) StorePendingScores();
}

/// Answers the error, if there is one.
std::optional<std::string> TakeReply(Request& request, const WebRequest& www) {
    const Answer answer = ReadAnswer(www);
    if (answer.transportFault) return www.error();
    const std::optional<JsonData>& reply = answer.reply();
    if (!reply) return "data error";
    if (auto refusal = protocol::ReadRefusal(*reply)) return refusal;

    ForgetDeliveredScores(request.m_tournamentScores);
    if (auto error = reply->GetString("gameDataError")) return error;

    request.m_serverGameData = protocol::ReadGameData(*reply);
    request.m_serverProducts = answer.body->products;
    if (protocol::MergePlayers(answer.body->friends, g_client.opponentDatas)) ++g_client.opponentsPassport;
    SetMultiplayerData(answer.body->multiplayer);
    return std::nullopt;
}

void ProcessResponse(Request& request) {
    const std::unique_ptr<WebRequest> www = std::move(request.m_www);
    const std::optional<std::string> error = TakeReply(request, *www);
    request.m_status = error ? Status::Error : Status::Done;
    if (!error) return;
    const AzureToken& session = *g_client.azureToken;
    request.m_error = MaskToken(MaskToken(*error, session.token), session.userToken.token);
    Server::Error("RESPONSE:" + request.m_error);
}

void WorkThroughQueue() {
    auto& requests = g_client.requests;
    for (std::size_t i = requests.size(); i-- > 0;) {
        Request& request = *requests[i];
        if (request.m_status == Status::WaitForResponse && request.m_www->isDone()) {
            ProcessResponse(request);
            g_client.lastResponse = requests[i];
            requests.erase(requests.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (ksi::App::timeUTC() - g_client.lastConnectionTimeUTC >= Server::MIN_CONNECTION_INTERVAL) {
            Send(request);
        }
    }
}

}  // namespace

bool Server::setUp() { return !platform::Config::current().gameServer.empty(); }

void Server::Init(const std::string& apiName) {
    if (std::exchange(g_client.initialized, true)) return;
    g_client.apiName = apiName;
    DropConnectionTimer();
    LoadPendingScores();
    const std::string& host = platform::Config::current().tournamentsHost;
    if (host.empty()) return;
    // The file decides what a join costs and what places win, so it is trusted only as the game server is.
    if (!platform::IsSafeForTokens(host)) {
        return Error("tournamentsHost " + host + " refused: tournaments come over https or from this machine");
    }
    // Read on the web worker, as every reply of the server is.
    g_client.tournamentsDownload =
        WebRequest::Get(host + "/shared/tournaments.json", {.readBody = [](const std::string& body) {
                            return std::make_shared<const MultiplayerRead>(
                                MultiplayerRead::Of(JsonData::ParseJson("{\"tournaments\":" + body + "}")));
                        }});
}

void Server::ManualUpdate() {
    if (!g_client.initialized) return;
    PollTournamentsFile();
    if (g_client.login) {
        if (!g_client.login->www->isDone()) return;
        FinishLogin();
    }
    if (!g_client.currentUserToken) return;
    if (IsLoggedIn()) {
        WorkThroughQueue();
    } else {
        StartLogin();
    }
}

void Server::OnPause(bool pause) {
    if (!pause) return;
    for (const auto& request : g_client.requests) Send(*request);
}

void Server::SetAuth(const std::string& provider, const std::string& accessToken) {
    if (!g_client.initialized || provider != PROVIDER || accessToken.empty()) return;
    g_client.currentUserToken = {provider, accessToken};
    if (!IsLoggedIn()) g_client.azureToken.reset();
}

void Server::DropAuth() {
    if (!g_client.initialized || !g_client.currentUserToken) return;
    g_client.currentUserToken.reset();
    g_client.login.reset();
    StartLoginOver();
}

void Server::SetOpponents(std::vector<std::string> friendIDs) {
    if (g_client.initialized) g_client.opponents = std::move(friendIDs);
}

void Server::SetScore(const std::string& levelID, int score) {
    if (g_client.initialized && !levelID.empty() && score > 0) g_client.selfData.levelScores[levelID] = score;
}

void Server::SetSharedData(int rank, const std::string& suit, const std::string& weapon,
                           std::vector<std::string> weaponUpgrades, std::vector<std::string> funItems) {
    if (!g_client.initialized || suit.empty() || weapon.empty()) return;
    std::erase(weaponUpgrades, "");
    std::erase(funItems, "");
    PlayerData& self = g_client.selfData;
    self = {std::move(self.levelScores), rank, suit, weapon, std::move(weaponUpgrades), std::move(funItems)};
}

void Server::SetTournamentScore(const std::string& tournamentID, int score) {
    if (!g_client.initialized || tournamentID.empty() || score <= 0) return;
    int& pending = g_client.tournamentScores[tournamentID];
    if (pending >= score) return;
    pending = score;
    StorePendingScores();
}

void Server::DropTournamentScore(const std::string& tournamentID) {
    if (g_client.initialized && g_client.tournamentScores.erase(tournamentID)) StorePendingScores();
}

bool Server::HasTournamentScoresToSend() { return !g_client.tournamentScores.empty(); }

Server::RequestPtr Server::DoRequest(RequestData data) {
    if (!g_client.initialized || !data.gameData) return nullptr;
    return g_client.requests.emplace_back(std::make_shared<Request>(std::move(data)));
}

void Server::DropConnectionTimer() {
    // The zero time rather than a minute ago: the corrected clock can step backwards.
    g_client.lastConnectionTimeUTC = DateTime();
}

bool Server::HasPendingRequests() {
    return std::ranges::any_of(g_client.requests,
                               [](const auto& request) { return request->m_status == Status::Pending; });
}

Server::RequestPtr Server::lastResponce() { return g_client.lastResponse; }

int Server::opponetsPassport() { return g_client.opponentsPassport; }

const OrderedMap<std::string, Server::PlayerData>& Server::opponentDatas() { return g_client.opponentDatas; }

int Server::multiplayerPassport() { return g_client.multiplayerPassport; }

const std::optional<JsonData>& Server::multiplayerData() { return g_client.multiplayerData; }

const Server::TournamentEntrants& Server::multiplayerEntrants() {
    static const TournamentEntrants NONE;
    return g_client.multiplayerEntrants ? *g_client.multiplayerEntrants : NONE;
}

void Server::Log(const std::string& message) { ksi::App::Log("AZURE:" + message); }

void Server::Error(const std::string& message) { ksi::App::Error("AZURE ERROR:" + message); }

}  // namespace ks

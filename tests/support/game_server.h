#pragma once

#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/loopback_server.h"

namespace test {

class GameHarness;

/// Everything the game talks to, on one loopback port: the game server, its tournaments file and the social network's
/// Graph API. The user with the id "7" has the access token "token-7". It answers on a thread of its own.
class GameServer {
public:
    using Json = nlohmann::ordered_json;
    using Request = LoopbackServer::Request;
    using Reply = LoopbackServer::Reply;
    /// May answer in the server's place, or hold a request up; nothing lets the server answer.
    using Mischief = std::function<std::optional<Reply>(const Request&)>;

    // What `Populate` makes.
    static constexpr const char* PLAYER = "1";
    static constexpr const char* CUP = "cup";

    GameServer();

    /// Adds the player, five friends with ranks, gear and scores, and a running tournament that three of them are in.
    void Populate();

    const std::string& url() const { return m_http.url(); }
    /// The text of a config.json that points the game here, with this user's token.
    Json ConfigFor(const std::string& userId) const;
    /// Puts the same into force in this process.
    void Connect(const std::string& userId) const;

    /// Every user is every other's friend. `data` may hold "shared" and "scores".
    void AddUser(const std::string& id, const std::string& firstName, const std::string& lastName,
                 Json data = Json::object());
    /// Adds or changes a tournament's public members.
    void SetTournament(const std::string& id, const Json& members);
    void SetTournamentScore(const std::string& id, const std::string& userId, int score);
    void AwardFinalPrize(const std::string& id, const std::string& userId, int place, const Json& prize);
    /// As the server does at the results time: ranks the entrants by score and awards each the prize of its place.
    void CloseTournament(const std::string& id);
    /// The entrant's "score", and once the tournament is closed "finalPlace" and "finalPrize"; null if not joined.
    Json Entrant(const std::string& id, const std::string& userId) const;
    /// Users, tournaments and entrants: what carries the same server over into another process.
    Json state() const;
    void Restore(const Json& state);
    void GrantProduct(const std::string& userId, const std::string& orderId, const std::string& productId);
    void SetMischief(Mischief mischief);

    /// The requests so far whose target starts with `prefix`.
    std::vector<Request> RequestsTo(const std::string& prefix) const;
    /// Their bodies, for the uploads.
    std::vector<Json> uploads() const;

    /// A tournament on `levelId` that runs from a day before the harness's start until `endTime`, and costs 500 cash.
    static Json Tournament(const std::string& levelId, const std::string& endTime = "2026-03-05T12:00:00Z",
                           const std::string& resultsTime = "2026-03-06T12:00:00Z");

private:
    Reply Serve(const Request& request);
    Reply Route(const Request& request);
    Reply Graph(const std::string& target);
    Reply Login(const Json& body) const;
    Reply Upload(const std::string& userId, const Json& body);
    void TakeTournamentChanges(const std::string& userId, const Json& changes);
    Json TournamentsFor(const std::string& userId) const;
    /// Empty unless `token` is `prefix` and a known user's id.
    std::string UserOf(const std::string& token, const std::string& prefix) const;

    mutable std::mutex m_mutex;
    Json m_users = Json::object();
    Json m_tournaments = Json::object();
    /// By tournament and user: "score", and at the end "finalPrize" and "finalPlace".
    Json m_entrants = Json::object();
    std::vector<Request> m_requests;
    Mischief m_mischief;
    LoopbackServer m_http;  // last: it must stop before the rest goes
};

/// Logs in to the social network, as its button does, and waits for the reply to the start-up upload.
[[nodiscard]] bool LogIn(GameHarness& game);
/// Uploads at once, asking for the friends, and waits until the game has taken in the reply.
[[nodiscard]] bool Synchronise(GameHarness& game);

}  // namespace test

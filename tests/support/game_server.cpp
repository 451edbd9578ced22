/*
 * Plays the game's online services on a local HTTP server: the social graph, the login, the
 * tournament list and the upload of a player's data. Serve records each request, lets the test's
 * mischief answer first and otherwise hands it to Route, which picks the handler by the target.
 * Users, tournaments and entrants are kept as JSON under one mutex, which the test's calls and
 * Serve take in turn. A client logs in with a graph token, gets a session token for it and uploads
 * with that; the reply brings back the stored state. LogIn and Synchronise drive the game's side
 * of this.
 */
#include "support/game_server.h"

#include <algorithm>

#include "engine/authoring/field_list.h"
#include "engine/render/image.h"
#include "online/server/game_server.h"
#include "online/server/game_server_helper.h"
#include "online/social/facebook.h"
#include "platform/config.h"
#include "support/game_harness.h"

namespace test {
namespace {

using Json = GameServer::Json;
using Reply = GameServer::Reply;

constexpr std::string_view GRAPH_ROOT = "/v2.2/";
constexpr std::string_view PICTURE_ROOT = "/pictures/";
constexpr int PICTURE_SIDE = 64;

Reply Ok(const Json& body) { return {.body = body.dump()}; }

Reply Refusal(int status, const std::string& error) {
    return {status, {}, Json{{"code", status}, {"error", error}}.dump()};
}

/// A head and shoulders on a colour of the user's own.
std::string PortraitOf(const std::string& id) {
    // The same id gives the same colour within a run of the program, so friends can be told apart.
    const std::size_t hue = std::hash<std::string>()(id);
    engine::Image image{PICTURE_SIDE, PICTURE_SIDE};
    for (int y = 0; y < PICTURE_SIDE; ++y) {
        for (int x = 0; x < PICTURE_SIDE; ++x) {
            // The shoulders are a circle centred below the picture's 64 rows, so just its top
            // shows, from row 42 down.
            const bool figure = std::hypot(x - 31.5, y - 25) < 13 || std::hypot(x - 31.5, y - 68) < 27;
            // Each channel takes other bits of the hash and lies between 50 and 177, darker than
            // the figure's 230. A hash of 0x0102C8 gives 122, 52 and 51.
            for (const unsigned shift : {0U, 8U, 16U}) image.pixels.push_back(figure ? 230 : 50 + (hue >> shift) % 128);
            image.pixels.push_back(255);
        }
    }
    return image.EncodePng();
}

/// Old uploads arrive last, so a lower version of the same history must not replace a higher one.
bool MayReplace(const Json& stored, const Json& sent) {
    // A user's first upload has nothing to compare with.
    if (stored.is_null()) return true;
    // A member that the upload lacks reads as null: a client's malformed upload is refused, not a crash of the server.
    const auto member = [](const Json& data, const char* name) {
        return data.is_object() ? data.value(name, Json()) : Json();
    };
    // Within one history an equal version may replace too: with 7 stored, 7 and 8 are taken and 6
    // is not.
    const bool sameHistory =
        member(sent, "deviceID") == member(stored, "deviceID") && member(sent, "guid") == member(stored, "guid");
    // Another device may replace the data only by naming the exact record it replaces. If that
    // record has changed since, the version no longer matches and the stored one stays.
    const bool overrides = member(sent, "overrideDeviceID") == member(stored, "deviceID") &&
                           member(sent, "overrideGuid") == member(stored, "guid") &&
                           member(sent, "overrideVersion") == member(stored, "version");
    return overrides || (sameHistory && member(sent, "version") >= member(stored, "version"));
}

// Products are compared whole, so the same order sent twice is kept once, while a second order of
// the same product is added.
void AddProduct(Json& products, const Json& product) {
    if (std::find(products.begin(), products.end(), product) == products.end()) products.push_back(product);
}

}  // namespace

GameServer::GameServer() : m_http([this](const Request& request) { return Serve(request); }) {}

void GameServer::Populate() {
    // The kill score is derived from the distance by whole division: 1200 gives 100, and 500 gives
    // 41.
    const auto friendData = [](int rank, const char* suit, const char* weapon, const char* funItem, int best) {
        return Json{{"shared", {{"rank", rank}, {"suit", suit}, {"weapon", weapon}, {"funItems", {funItem}}}},
                    {"scores", {{"survival_distance", best}, {"survival_kill", best / 12}}}};
    };
    AddUser(PLAYER, "Sam", "Reed");
    AddUser("2", "Anna", "Kowalski", friendData(9, "megaHealth", "riotGun", "cowboyHat", 1200));
    AddUser("3", "Tomas", "Lind", friendData(6, "magnet", "sixShooter", "shades", 500));
    AddUser("4", "Priya", "Nair", friendData(14, "megaReward", "hailstorm", "partyHat", 2350));
    AddUser("5", "Jo", "Okafor", friendData(2, "default", "oldMag", "hardHat", 300));
    AddUser("6", "Mateo", "Ruiz", friendData(4, "quickReload", "sawnOff", "goggles", 150));
    SetTournament(CUP, Tournament("tournament_distance"));
    SetTournamentScore(CUP, "2", 1450);
    SetTournamentScore(CUP, "3", 700);
    SetTournamentScore(CUP, "5", 260);
}

Json GameServer::ConfigFor(const std::string& userId) const {
    return {{"gameServer", url()},
            {"tournamentsHost", url()},
            {"social", {{"graphUrl", url()}, {"token", "token-" + userId}, {"userId", userId}}}};
}

void GameServer::Connect(const std::string& userId) const {
    // Changes the configuration of the whole process, so it lasts beyond this call.
    engine::Read(platform::Config::current(), engine::AuthoredValue(ConfigFor(userId), "the loopback settings:"));
}

void GameServer::AddUser(const std::string& id, const std::string& firstName, const std::string& lastName, Json data) {
    const std::lock_guard lock(m_mutex);
    // Names and the empty product list are laid over the given data, which keeps its other
    // members, such as shared and scores.
    data.update({{"first_name", firstName}, {"last_name", lastName}, {"products", Json::array()}});
    m_users[id] = std::move(data);
}

void GameServer::SetTournament(const std::string& id, const Json& members) {
    const std::lock_guard lock(m_mutex);
    // A merge: members not named keep their values, a null removes one, and an array such as the
    // prizes is replaced whole.
    m_tournaments[id].merge_patch(members);
}

void GameServer::SetTournamentScore(const std::string& id, const std::string& userId, int score) {
    const std::lock_guard lock(m_mutex);
    m_entrants[id][userId]["score"] = score;
}

void GameServer::AwardFinalPrize(const std::string& id, const std::string& userId, int place, const Json& prize) {
    const std::lock_guard lock(m_mutex);
    // Gives a place and a prize without ranking anyone; a score that the entrant already has
    // stays.
    m_entrants[id][userId].merge_patch({{"finalPrize", prize}, {"finalPlace", place}});
}

void GameServer::GrantProduct(const std::string& userId, const std::string& orderId, const std::string& productId) {
    const std::lock_guard lock(m_mutex);
    AddProduct(m_users[userId]["products"], {{"oid", orderId}, {"pid", productId}});
}

void GameServer::SetMischief(Mischief mischief) {
    const std::lock_guard lock(m_mutex);
    m_mischief = std::move(mischief);
}

std::vector<GameServer::Request> GameServer::RequestsTo(const std::string& prefix) const {
    const std::lock_guard lock(m_mutex);
    // Works on a copy, so the caller can read the result while further requests come in.
    std::vector<Request> found = m_requests;
    std::erase_if(found, [&prefix](const Request& request) { return !request.target.starts_with(prefix); });
    return found;
}

std::vector<Json> GameServer::uploads() const {
    std::vector<Json> bodies;
    // Takes whatever was sent to the API, including requests that were refused; a body that isn't
    // JSON throws here.
    for (const Request& request : RequestsTo("/api/")) bodies.push_back(Json::parse(request.body));
    return bodies;
}

Json GameServer::Tournament(const std::string& levelId, const std::string& endTime, const std::string& resultsTime) {
    // Prizes cover ranges of places, both ends included, and are not listed by place, so they have
    // to be searched by range.
    const auto prize = [](int from, int to, int cash, int coins) {
        return Json{{"fromPlace", from}, {"toPlace", to}, {"cash", cash}, {"coins", coins}, {"item", ""}};
    };
    return {{"version", 1},
            {"platforms", "ios,android"},
            {"level", levelId},
            {"startTime", "2026-03-01T12:00:00Z"},
            {"endTime", endTime},
            {"resultsTime", resultsTime},
            {"joinCostCash", 500},
            {"joinCostCoins", 0},
            {"prizes", {prize(2, 3, 600, 0), prize(1, 1, 1000, 5), prize(4, 10, 200, 0)}}};
}

Reply GameServer::Serve(const Request& request) {
    std::unique_lock lock(m_mutex);
    // Recorded before anything is answered, so requests that mischief or a refusal cuts short show
    // up in RequestsTo as well.
    m_requests.push_back(request);
    // The function is copied and called without the lock, so it may call this server's own locking
    // methods or take its time. An empty result passes the request on to Route.
    if (const Mischief mischief = m_mischief) {
        lock.unlock();
        if (std::optional<Reply> reply = mischief(request)) return *reply;
        lock.lock();
    }
    // A body that doesn't parse, or lacks a member read with at(), becomes a 400 reply with the
    // parser's message.
    try {
        return Route(request);
    } catch (const Json::exception& error) {
        return Refusal(400, error.what());
    }
}

// Runs with the mutex held by Serve, so this and the handlers it calls use the data directly and
// must not call the methods that lock.
Reply GameServer::Route(const Request& request) {
    const std::string& target = request.target;
    if (target.starts_with(GRAPH_ROOT)) return Graph(target.substr(GRAPH_ROOT.size()));
    if (target.starts_with(PICTURE_ROOT)) return {.body = PortraitOf(target.substr(PICTURE_ROOT.size()))};
    if (target == "/shared/tournaments.json") return Ok(m_tournaments);
    if (target == "/login/facebook") return Login(Json::parse(request.body));
    if (target != "/api/kestrow1") return Refusal(404, "not found");

    // Only a session token from Login opens the upload: the graph's tokens have another prefix,
    // and UserOf turns them down.
    const auto token = request.headers.find("X-ZUMO-AUTH");
    const std::string userId = token == request.headers.end() ? "" : UserOf(token->second, "session-");
    return userId.empty() ? Refusal(401, "unauthorized") : Upload(userId, Json::parse(request.body));
}

Reply GameServer::Graph(const std::string& target) {
    // The token is whatever follows the last equals sign, so it has to be the final parameter of
    // the query.
    const std::string me = UserOf(target.substr(target.rfind('=') + 1), "token-");
    if (me.empty()) return Refusal(401, "unauthorized");

    const std::string path = target.substr(0, target.find('?'));
    if (path == "me/permissions") return Ok({{"data", {{{"permission", "user_friends"}, {"status", "granted"}}}}});
    if (path == "me/photos") return Ok({{"id", "1"}});
    if (path == "me/friends") {
        Json friends = Json::array();
        for (const auto& [id, user] : m_users.items()) {
            // Everyone but the asker counts as a friend, so AddUser alone is enough to add one.
            if (id != me)
                friends.push_back(
                    {{"id", id}, {"name", user.value("first_name", "") + " " + user.value("last_name", "")}});
        }
        return Ok({{"data", friends}});
    }
    // A path such as "2/picture" leads to user 2, and a plain "me" to the owner of the token.
    const std::string id = path == "me" ? me : path.substr(0, path.find('/'));
    if (!m_users.contains(id)) return Refusal(404, "no such user");
    // The address points back to this server, where Route draws the portrait for the id at its
    // end.
    const Json picture{{"data", {{"url", url() + std::string(PICTURE_ROOT) + id}}}};
    if (path.ends_with("/picture")) return Ok(picture);
    return Ok({{"id", id},
               {"first_name", m_users[id]["first_name"]},
               {"last_name", m_users[id]["last_name"]},
               {"picture", picture}});
}

Reply GameServer::Login(const Json& body) const {
    const std::string id = UserOf(body.at("access_token"), "token-");
    if (id.empty()) return Refusal(401, "unauthorized");
    // For "token-2" the reply names the user "Facebook:2" and hands out "session-2", the form that
    // Route expects in later uploads.
    return Ok({{"user", {{"userId", "Facebook:" + id}}}, {"authenticationToken", "session-" + id}});
}

Reply GameServer::Upload(const std::string& userId, const Json& body) {
    Json& user = m_users[userId];
    // Reading the member of a new user creates it as null, which MayReplace accepts. When an
    // upload is too old, the reply below still carries the stored data, so the client gets the
    // newer state.
    if (MayReplace(user["gameData"], body.at("gameData"))) user["gameData"] = body["gameData"];
    for (const char* member : {"scores", "shared"}) {
        // Replaced whole and without a look at the version, unlike the game data.
        if (body.contains(member)) user[member] = body[member];
    }
    for (const Json& product : body.value("products2", Json::array())) AddProduct(user["products"], product);
    if (body.contains("multiplayer")) TakeTournamentChanges(userId, body["multiplayer"].at("tournaments"));

    Json players = Json::array();
    // The key is looked up in exactly this spelling; without it, the reply lists no players. An id
    // that isn't a user throws and ends as a 400.
    for (const std::string id : body.value("reuqestPlayers_fb", Json::array())) {
        const Json& player = m_users.at(id);
        players.push_back({{"provider", "facebook"},
                           {"id", id},
                           {"shared", player.value("shared", Json())},
                           {"scores", player.value("scores", Json())}});
    }
    return Ok({{"gameData", user["gameData"]},
               {"products", {{"products", user["products"].dump()}}},
               {"playerScores", players},
               {"multiplayer", {{"tournaments", TournamentsFor(userId)}}}});
}

void GameServer::CloseTournament(const std::string& id) {
    const std::lock_guard lock(m_mutex);
    Json& entrants = m_entrants[id];
    std::vector<std::pair<int, std::string>> ranking;
    for (const auto& [userId, entrant] : entrants.items()) ranking.emplace_back(entrant.value("score", 0), userId);
    // Sorts by score and then by id, both downwards, so equal scores still get separate places in
    // a fixed order.
    std::ranges::sort(ranking, std::greater());
    const Json& prizes = m_tournaments[id]["prizes"];
    for (int place = 1; const auto& [score, userId] : ranking) {
        // With the scores of Populate, user 2 comes first with 1450 and gets the prize for place
        // 1, while users 3 and 5 share the range from 2 to 3 and get 600 cash each.
        const auto prize = std::ranges::find_if(prizes, [place](const Json& it) {
            return it["fromPlace"].get<int>() <= place && place <= it["toPlace"].get<int>();
        });
        entrants[userId]["finalPlace"] = place++;
        // Places beyond the last range keep their finalPlace but get no prize.
        if (prize != prizes.end()) entrants[userId]["finalPrize"] = *prize;
    }
}

Json GameServer::Entrant(const std::string& id, const std::string& userId) const {
    const std::lock_guard lock(m_mutex);
    // Null stands both for an unknown tournament and for a user who hasn't entered it.
    return m_entrants.contains(id) ? m_entrants[id].value(userId, Json()) : Json();
}

Json GameServer::state() const {
    const std::lock_guard lock(m_mutex);
    // Holds what Restore needs to carry the server's data over to another instance; recorded
    // requests and mischief are left out.
    return {{"users", m_users}, {"tournaments", m_tournaments}, {"entrants", m_entrants}};
}

void GameServer::Restore(const Json& state) {
    const std::lock_guard lock(m_mutex);
    m_users = state.at("users");
    m_tournaments = state.at("tournaments");
    m_entrants = state.at("entrants");
}

void GameServer::TakeTournamentChanges(const std::string& userId, const Json& changes) {
    for (const auto& [id, change] : changes.items()) {
        // Changes to a tournament that the server doesn't have are ignored.
        if (!m_tournaments.contains(id)) continue;
        Json& entrants = m_entrants[id];
        // Joining again doesn't reset a score, and a score from someone who never joined is
        // dropped by the check below.
        if (change.contains("join") && !entrants.contains(userId)) entrants[userId]["score"] = 0;
        if (entrants.contains(userId))
            entrants[userId]["score"] = std::max(entrants[userId].value("score", 0), change.value("score", 0));
    }
}

Json GameServer::TournamentsFor(const std::string& userId) const {
    // A copy for this one reply, so the player lists and the user's own marks never get into the
    // stored tournaments.
    Json tournaments = m_tournaments;
    for (const auto& [id, entrants] : m_entrants.items()) {
        for (const auto& [entrantId, entrant] : entrants.items()) {
            tournaments[id]["players"].push_back(
                {{"id", "Facebook_" + entrantId}, {"score", entrant.value("score", 0)}});
            if (entrantId != userId) continue;
            // The user's own score, and the final place and prize once there are any, go to the
            // top level of the tournament; others appear in the player list by id and score alone.
            tournaments[id].update(entrant);
            tournaments[id]["joined"] = true;
        }
    }
    return tournaments;
}

// Takes "session-2" with the prefix "session-" to "2". A wrong prefix and an unknown user both
// give an empty id, which callers treat as unauthorized.
std::string GameServer::UserOf(const std::string& token, const std::string& prefix) const {
    const std::string id = token.starts_with(prefix) ? token.substr(prefix.size()) : "";
    return m_users.contains(id) ? id : "";
}

bool LogIn(GameHarness& game) {
    // Initialization is waited for in virtual time alone; the answers after Login come over HTTP
    // and need real time too.
    if (!game.WaitUntil(ks::Facebook::initialized)) return false;
    ks::Facebook::Login();
    return game.WaitForNetwork([] { return ks::GameServer_Azure::lastResponce() && ks::Facebook::allDataReceived(); });
}

bool Synchronise(GameHarness& game) {
    ks::GameServerHelper::DropConnectionTimer();
    const auto request = ks::GameServerHelper::SendGameData(true);
    // The request is held here so that its status can be polled until the answer is in.
    if (!game.WaitForNetwork([&] { return request->status() == ks::GameServer_Azure::RequestStatus::Done; }))
        return false;
    // A few more frames let the game's per-frame code run with the answer before the test looks at
    // the result.
    game.Step(3);
    return true;
}

}  // namespace test

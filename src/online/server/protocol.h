#pragma once

#include <variant>

#include "online/server/game_server.h"

/// The game server's messages as values: what is written and what a reply means, with no state and no network.
namespace ks::protocol {

using GameData = GameServer_Azure::GameData;
using PlayerData = GameServer_Azure::PlayerData;
using Product = GameServer_Azure::Product;
using Scores = OrderedMap<std::string, int>;

std::string WriteLogin(const std::string& accessToken);

struct LoginResult {
    std::string serverToken;
    /// Empty on success. Fit for the log: it holds no token.
    std::string error;
};

LoginResult ReadLogin(const std::string& reply, const std::string& accessToken);
/// The same for a reply already read: `json` is `reply` read, or none where it could not be.
LoginResult ReadLogin(const std::optional<JsonData>& json, const std::string& reply, const std::string& accessToken);

std::string WriteRequest(const GameServer_Azure::RequestData& request, const PlayerData& self,
                         const std::vector<std::string>& friendIDs, const Scores& tournamentScores);

/// The error of a reply in which the server refuses the whole request.
std::optional<std::string> ReadRefusal(const JsonData& reply);
std::optional<GameData> ReadGameData(const JsonData& reply);
std::vector<Product> ReadProducts(const JsonData& reply);
/// A friend of a reply, as read: what is absent or of another kind is none.
struct FriendEntry {
    struct Shared {
        int rank = 0;
        std::string suit;
        std::string weapon;
        std::optional<std::vector<std::string>> weaponUpgrades;
        std::optional<std::vector<std::string>> funItems;
    };

    std::string id;
    std::optional<Shared> shared;
    /// Only those of an integer, in the order of the reply.
    std::optional<std::vector<std::pair<std::string, int>>> scores;
};

/// The players of each tournament of the multiplayer data.
GameServer_Azure::TournamentEntrants ReadTournamentEntrants(const JsonData& multiplayer);
/// The reply's friends of the social network, read without the client, so that it can be done beside the game.
std::vector<FriendEntry> ReadPlayers(const JsonData& reply);
/// Works them into `friends`; true if that counts as a change.
bool MergePlayers(const std::vector<FriendEntry>& entries, OrderedMap<std::string, PlayerData>& friends);

}  // namespace ks::protocol

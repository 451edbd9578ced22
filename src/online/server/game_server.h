#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/ordered_map.h"
#include "core/json/json_data.h"
#include "core/time/time_span.h"

namespace ks {

/// The client of the game's own server. One request carries all that the game has to say, and one reply all that the
/// server knows. Requests wait in a queue until there is a login, then go out one a minute, newest first.
/// Before `Init` nothing changes its state. No token is ever stored or logged.
class GameServer_Azure {
public:
    static constexpr TimeSpan MIN_CONNECTION_INTERVAL = TimeSpan::FromMinutes(1);
    static constexpr const char* PROVIDER = "facebook";

    /// What friends see of a player.
    struct PlayerData {
        OrderedMap<std::string, int> levelScores;
        int rank = 0;
        std::string suit;
        std::string weapon;
        std::vector<std::string> weaponUpgrades;
        std::vector<std::string> funItems;
    };

    /// A saved store with its version block: the cloud save.
    struct GameData {
        int version = 0;
        int rank = 0;
        std::string time;  ///< For display only; the server's copy may hold any text.
        std::string deviceID;
        std::string guid;
        std::string data;

        // Names the server's copy that this one is meant to replace.
        bool _override = false;
        std::string overrideGUID;
        int overrideVersion = -1;
        std::string overrideDeviceID;
    };

    /// A purchase record.
    struct Product {
        std::string oid;
        std::string pid;

        bool operator==(const Product&) const = default;
    };

    struct RequestData {
        std::optional<GameData> gameData;  ///< Required.
        bool players = false;              ///< Ask for the friends' data.
        std::string joinTournamentID;
        std::vector<Product> products;
    };

    /// A tournament's player as the multiplayer data lists one, with the id as the server writes it.
    struct TournamentEntrant {
        std::string id;
        int score = 0;
    };
    /// By tournament id.
    using TournamentEntrants = std::map<std::string, std::vector<TournamentEntrant>>;

    enum class RequestStatus { Pending, WaitForResponse, Done, Error };

    /// What a caller polls. Nothing times a request out, so the caller must.
    class IRequest {
    public:
        virtual ~IRequest() = default;

        virtual RequestStatus status() const = 0;
        virtual const std::string& error() const = 0;
        /// Null unless the reply brought a whole one.
        virtual const GameData* serverGameData() const = 0;
        /// What was sent.
        virtual const GameData* gameData() const = 0;
        virtual std::vector<Product> serverProducts() const = 0;
        virtual void RemoveServerProduct(const Product& product) = 0;
    };

    using RequestPtr = std::shared_ptr<IRequest>;

    /// The settings name a game server. Where they don't, nothing that needs one (a cloud save, a join) is offered.
    static bool setUp();
    /// Also starts the download of the tournaments file.
    static void Init(const std::string& apiName);
    static void ManualUpdate();
    /// A pause sends every waiting request at once.
    static void OnPause(bool pause);

    static void SetAuth(const std::string& provider, const std::string& accessToken);
    /// The social login is gone: the server token, the login under way, the last reply and the requests under way
    /// under it are dropped, and nothing goes until `SetAuth` brings a token again.
    static void DropAuth();

    // These are read when a request is sent, not when it is queued.
    static void SetOpponents(std::vector<std::string> friendIDs);
    static void SetScore(const std::string& levelID, int score);
    static void SetSharedData(int rank, const std::string& suit, const std::string& weapon,
                              std::vector<std::string> weaponUpgrades, std::vector<std::string> funItems);
    /// Kept, in the device's own store too, until a reply takes it: neither a failed request nor a kill loses it.
    static void SetTournamentScore(const std::string& tournamentID, int score);
    /// For a tournament that has ended, whose score the server would no longer count.
    static void DropTournamentScore(const std::string& tournamentID);
    static bool HasTournamentScoresToSend();

    /// Queues it. Null before `Init` or without game data.
    static RequestPtr DoRequest(RequestData data);
    /// Lets the next request go out at the next update.
    static void DropConnectionTimer();
    static bool HasPendingRequests();
    /// The request whose reply was processed last; null after a new login.
    static RequestPtr lastResponce();
    static bool canJoinToTournaments() { return lastResponce() != nullptr; }

    // A passport is a counter that rises whenever its data changed.
    static int opponetsPassport();
    static const OrderedMap<std::string, PlayerData>& opponentDatas();
    static int multiplayerPassport();
    static const std::optional<JsonData>& multiplayerData();
    /// The players of its tournaments that have an id and a whole score, in its order, read beside the game as the
    /// rest of it is: a reply may bring tens of thousands.
    static const TournamentEntrants& multiplayerEntrants();

    static void Log(const std::string& message);
    static void Error(const std::string& message);
};

}  // namespace ks

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "account/money.h"
#include "core/json/json_data.h"
#include "core/time/date_time.h"
#include "online/server/game_server.h"
#include "online/social/facebook.h"

class LevelDesc;

namespace ks {

/// Someone who takes part in a tournament.
class TournamentPlayer {
public:
    enum class PlaceState { None, Stay, Up, Down };

    TournamentPlayer(const std::string& id, int score)
        : m_id(id), m_score(score), m_fbPlayer(Facebook::GetPlayerData(id)) {}

    const std::string& id() const { return m_id; }
    bool me() const { return !m_id.empty() && m_id == Facebook::meID(); }
    PlayerName name() const { return m_fbPlayer ? m_fbPlayer->name() : PlayerName("Player", ""); }
    engine::Texture* picture() const { return m_fbPlayer ? m_fbPlayer->picture() : nullptr; }

    int score() const { return m_score; }
    void SetScore(int score) { m_score = score; }
    /// How the place has moved since the update before.
    PlaceState rankState() const { return m_placeState; }
    void SetPlaceState(PlaceState state) { m_placeState = state; }
    /// The index at which the places stored as `store` hold the player; none if they don't.
    std::optional<int> StoredPlace(std::uint64_t store) const {
        return store != 0 && m_placeStore == store ? std::optional(m_storedPlace) : std::nullopt;
    }
    void SetStoredPlace(std::uint64_t store, int index) {
        m_placeStore = store;
        m_storedPlace = index;
    }

private:
    std::string m_id;
    int m_score;
    PlaceState m_placeState = PlaceState::None;
    std::uint64_t m_placeStore = 0;
    int m_storedPlace = 0;
    Facebook::PlayerPtr m_fbPlayer;
};

/// What a range of places wins. Places count from 1.
struct TournamentPrize {
    // The server is not trusted with more.
    static constexpr int MAX_CASH = 100'000;
    static constexpr int MAX_COINS = 100;

    Money money;
    std::string itemID;  ///< Of a shop entry, or empty.
    int fromPlace = -1;
    int toPlace = -1;

    static std::optional<TournamentPrize> Parse(const JsonData& json);
};

/// What the player won, once the tournament is over.
struct TournamentFinalPrize : TournamentPrize {
    int finalPlace = 0;
    bool noPrize = false;
};

/// A contest among friends on one level, as the game server announced it. Its times, level, cost and prizes stay as
/// they were first read; its players are never removed.
class Tournament {
public:
    static constexpr int SUPPORTED_TOURNAMENT_VERSION = 1;

    using PlayerPtr = std::shared_ptr<TournamentPlayer>;

    /// Whether this is a whole entry, of our version, meant for this platform.
    static bool IsSupported(const JsonData& entry);
    /// From a supported entry; null when its times are unreadable.
    static std::shared_ptr<Tournament> Create(const std::string& id, const JsonData& entry, LevelDesc& level);
    /// Takes what may change: whether the player joined, the final prize, and the scores of `players`, the entry's
    /// as they were read beside the game.
    void Update(const JsonData& entry, std::span<const GameServer_Azure::TournamentEntrant> players);

    const std::string& id() const { return m_id; }
    LevelDesc* level() const { return m_level; }
    bool joined() const { return m_joined; }
    Money joinCost() const { return m_joinCost; }
    /// Best place first.
    const std::vector<TournamentPrize>& prizes() const { return m_prizes; }
    std::optional<TournamentFinalPrize> finalPrize() const { return m_finalPrize; }

    static DateTime curTime();
    bool waitForStart() const { return curTime() < m_startTime; }
    bool alive() const { return m_startTime <= curTime() && curTime() < m_endTime; }
    bool waitResults() const { return m_endTime <= curTime() && curTime() < m_resultsTime; }
    DateTime startTime() const { return m_startTime; }
    // Negative once past.
    TimeSpan timeToStartLeft() const { return m_startTime - curTime(); }
    TimeSpan timeLeft() const { return m_endTime - curTime(); }
    TimeSpan resultsTimeLeft() const { return m_resultsTime - curTime(); }

    OrderedMap<std::string, PlayerPtr> players() const { return m_players; }
    /// Highest score first; equal scores keep their order.
    std::vector<PlayerPtr> GetSortedPlayers() const;
    /// From 1; the number of players when the signed-in one is not among them.
    int GetMyPlace() const;
    /// The signed-in player's score, 0 when not among the players.
    int GetMyScore() const;
    /// True if it is the signed-in player's new best.
    bool SetScore(int score);

private:
    TournamentPlayer* FindMe() const;
    void UpdatePlayer(const std::string& id, int score);

    std::string m_id;
    DateTime m_startTime;
    DateTime m_endTime;
    DateTime m_resultsTime;
    engine::Ref<LevelDesc> m_level;
    std::vector<TournamentPrize> m_prizes;
    std::optional<TournamentFinalPrize> m_finalPrize;
    OrderedMap<std::string, PlayerPtr> m_players;
    Money m_joinCost;
    bool m_joined = false;
};

}  // namespace ks

#pragma once

#include "engine/scene/component.h"
#include "online/tournaments/tournament.h"

/// The levels that tournaments may be played on: the resource "Common/MultiplayerLevels".
class MultiplayerLevels : public engine::Component {
public:
    std::vector<engine::Ref<LevelDesc>> _TournamentLevels;
    AUTHORED_FIELDS(_TournamentLevels)
};

namespace ks {

class Level;
class LevelStates;

/// Keeps the tournaments that the server announced, knows which one is the player's, and records the player's scores.
/// Without tournament levels it stays off and answers nothing.
class Multiplayer {
public:
    using Tournament = ks::Tournament;
    using Player = TournamentPlayer;
    using Prize = TournamentPrize;
    using FinalPrize = TournamentFinalPrize;
    using TournamentPtr = std::shared_ptr<Tournament>;
    using Tournaments = OrderedMap<std::string, TournamentPtr>;

    /// The settings name a host for the tournaments file. Where they don't, no tournament can come, and none is
    /// promised.
    static bool setUp();
    /// A tournament can be joined here: the join goes through the game server, which knows the player by the social
    /// network's login. Where either isn't set up, JOIN is offered nowhere.
    static bool joinOffered();

    static void Init();
    /// After a cloud load.
    static void Reset();
    static void ManualUpdate();

    /// In the order they were first seen.
    static Tournaments tournaments();
    static TournamentPtr GetTournament(const std::string& id);
    /// The one the player joined, else the earliest that is running or awaits its results; may be null.
    static TournamentPtr GetCurrentTournament();

    static bool CanJoinTournament(const std::string& id);
    static void SetJoinedTournament(const std::string& id);
    /// Sends the run's result if it is the player's best in that tournament.
    static void SetTournamentScore(const std::string& id, const Level* level, const LevelStates* lstates);
    static void OnClaimTournamentPrize(const std::string& id);
    static void DropCurrentTournament();
};

}  // namespace ks

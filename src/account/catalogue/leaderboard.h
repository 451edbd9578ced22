#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ks {

/// A leaderboard of the games service and what it ranks.
class Leaderboard : public engine::Component {
public:
    enum class LeaderboardType { Kill, Kill_Grenade, Kill_Headshot, MetresSurvived, MaxExplodedZombies, Kill_Fat };

    std::string _LeaderboardIDGoogle;
    LeaderboardType _LeaderboardType = LeaderboardType::Kill;
    AUTHORED_FIELDS(_LeaderboardIDGoogle, _LeaderboardType)

    const std::string& leaderboardID() const { return _LeaderboardIDGoogle; }
    LeaderboardType leaderboardtType() const { return _LeaderboardType; }

    /// Runs add up, rather than the best one counting.
    static bool IsCumulativeType(LeaderboardType type) { return type != LeaderboardType::MaxExplodedZombies; }
};

}  // namespace ks

using Leaderboard = ks::Leaderboard;

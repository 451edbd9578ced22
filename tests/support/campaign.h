#pragma once

#include <string>
#include <vector>

// The levels of the real game, and the gear that goes with them.
namespace test {

struct CampaignLevel {
    std::string path;
    /// How many of the forty a player has won before this one.
    int wonBefore = 0;
};

/// The forty ordinary levels in their order, then the daily challenge and the special levels.
std::vector<CampaignLevel> LevelsWithAnEnd();
/// The survival and tournament levels.
std::vector<CampaignLevel> EndlessLevels();

/// Gives the profile the gun, the suit and the kits that a player who has won so many levels can afford.
void GearUp(int levelsWon);

}  // namespace test

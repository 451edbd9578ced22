#pragma once

#include <string>
#include <vector>

#include "account/money.h"
#include "support/game_harness.h"

// The levels of the real game, and the gear that goes with them.
namespace test {

struct CampaignLevel {
    std::string path;
    /// How many of the forty a player has won before this one.
    int wonBefore = 0;
    /// A survival or tournament level, which is won by its first check point, cup or box.
    bool endless = false;
};

/// How one run went.
struct PlayedRun {
    bool reached = false;
    double seconds = 0;
    int meters = 0;
    int kills = 0;
    /// What the run paid on the way, before the level's reward.
    int cash = 0;
    /// Left at the end, counting the clip in the gun.
    int ammo = 0;
    int clipSize = 0;
    /// Empty when the runner got there; "goal" when the level was lost otherwise, "time" when it lasted too long.
    std::string death;
};

/// The forty ordinary levels in their order, then the daily challenge and the special levels.
std::vector<CampaignLevel> LevelsWithAnEnd();
/// The survival and tournament levels.
std::vector<CampaignLevel> EndlessLevels();

/// The starting money and the rewards of the first so many levels: what a player has surely earned by then, before
/// the cash of the runs themselves.
ks::Money EarnedBy(int levelsWon);
/// The shop entries that a player buys, in this order, with what the first so many levels have paid.
std::vector<std::string> PurchasesBy(int levelsWon);
/// Gives the profile those purchases and the kits that go with them.
void GearUp(int levelsWon);

/// From the menu: gears up for the level, starts it and lets the bot play until it reaches the goal, dies or gives
/// up after `longest` seconds. Ends on the menu again.
PlayedRun PlayOnce(GameHarness& game, const CampaignLevel& level, int levelsWon, double longest = 240);

}  // namespace test

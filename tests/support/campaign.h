#pragma once

#include <functional>
#include <string>
#include <vector>

#include "account/money.h"
#include "support/bot.h"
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
    int headshots = 0;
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
/// The shop entries that a player buys as the money comes, in this order.
std::vector<std::string> ShoppingList();
/// The shop entries that a player buys, in this order, with what the first so many levels have paid.
std::vector<std::string> PurchasesBy(int levelsWon);
/// Gives the profile those purchases and the kits that go with them.
void GearUp(int levelsWon);

struct HowToPlay {
    /// The bot gives up after so many seconds.
    double longest = 240;
    /// An endless level goes on past its first check point, cup or box, until the runner dies or gives up.
    bool toTheEnd = false;
    /// The bot throws a grenade at a group of so many zombies.
    int crowd = Bot::CROWD;
    /// Called after gearing up, to change what the player takes along.
    std::function<void()> prepare;
};

/// From the menu: gears up for the level, starts it and lets the bot play until it reaches the goal or dies. Ends on
/// the menu again.
PlayedRun PlayOnce(GameHarness& game, const CampaignLevel& level, int levelsWon, const HowToPlay& how = {});

}  // namespace test

#include "support/campaign.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "account/account.h"
#include "account/catalogue/account_resources.h"
#include "account/catalogue/global_params.h"
#include "account/catalogue/mission.h"
#include "account/profile/mission_state.h"
#include "actors/equipment/weapon.h"
#include "core/app.h"
#include "engine/assets/resources.h"
#include "level/level_desc.h"
#include "level/location.h"
#include "support/menu.h"

namespace test {
namespace {

constexpr int TRIES = 4;  // the bot can lose, as a player can
constexpr int SEEDS = 3;

/// `KESTROW_CAMPAIGN_SEEDS` asks for more, or fewer, seeds than the usual ones.
int Seeds() {
    const char* wanted = std::getenv("KESTROW_CAMPAIGN_SEEDS");
    return wanted ? std::max(1, std::atoi(wanted)) : SEEDS;
}

class Campaign : public testing::TestWithParam<CampaignLevel> {
protected:
    /// Each seed is a new life of the game, with the gear of a profile that has won the levels before this one.
    void ExpectTheBotToGetThere() const;
};

void Campaign::ExpectTheBotToGetThere() const {
    for (int seed = 1; seed <= Seeds(); ++seed) {
        RunInChildProcess([&] {
            GameHarness game({.seed = static_cast<std::uint64_t>(seed)});
            LaunchToMenu(game);
            game.SetFrameRate(30);
            std::string losses;
            for (int i = 0; i < TRIES; ++i) {
                const PlayedRun run = PlayOnce(game, GetParam(), GetParam().wonBefore);
                if (run.reached)
                    return fmt::print("seed {}: reached at {} m in {:.0f} s with {} kills{}\n", seed, run.meters,
                                      run.seconds, run.kills, losses);
                losses += fmt::format("; lost to \"{}\" at {} m", run.death, run.meters);
            }
            ADD_FAILURE() << GetParam().path << " with seed " << seed << losses;
        });
    }
}

using LevelWithAnEnd = Campaign;
using EndlessLevel = Campaign;

TEST_P(LevelWithAnEnd, CanBeWon) { ExpectTheBotToGetThere(); }

TEST_P(EndlessLevel, PaysItsFirstReward) { ExpectTheBotToGetThere(); }

TEST(Economy, TheRewardsOfTheFirstLevelsPayForAFirstUpgradeAndThenForABetterGun) {
    GameHarness game;
    LaunchToMenu(game);
    const ks::Money upgrade = App::account().equippedWeapon().weapon()->upgradeCost();
    EXPECT_LT(EarnedBy(1).cash(), upgrade.cash()) << "an upgrade should be something to play for";
    EXPECT_GE(EarnedBy(3).cash(), upgrade.cash());
    EXPECT_FALSE(PurchasesBy(LevelsWithAnEnd()[9].wonBefore).empty()) << "the second location should bring a new gun";
}

/// The levels of the last two locations, which the pistol that a player starts with should not see through.
std::vector<CampaignLevel> LateLevels() {
    const std::vector<CampaignLevel> levels = LevelsWithAnEnd();
    return {levels.begin() + 24, levels.begin() + 40};
}

/// With the starting pistol and no upgrades, a late level is a lucky win at best, and the last location no win at
/// all. A sweep is the one to watch: a few zombies that a weak gun shoots as well as a strong one let it through.
using LateLevel = testing::TestWithParam<CampaignLevel>;

TEST_P(LateLevel, AsksForABetterGunThanTheFirst) {
    GameHarness game;
    LaunchToMenu(game);
    game.SetFrameRate(30);
    const bool lastLocation = GetParam().wonBefore >= 32;
    int wins = 0;
    std::string runs;
    for (int i = 0; i < TRIES; ++i) {
        const PlayedRun run = PlayOnce(game, GetParam(), 0);
        wins += run.reached ? 1 : 0;
        runs += fmt::format(" {}", run.reached ? "won" : run.death);
    }
    EXPECT_LE(wins, lastLocation ? 0 : 1) << GetParam().path << ":" << runs;
}

/// The daily challenge grows with the player's rank. At every third mission of the chain, and at its last, a player
/// with the gear of the locations that the rank has opened wins it.
TEST(DailyChallenge, CanBeWonAtEveryRank) {
    for (int seed = 1; seed <= Seeds(); ++seed) {
        RunInChildProcess([&] {
            GameHarness game({.seed = static_cast<std::uint64_t>(seed)});
            LaunchToMenu(game);
            game.SetFrameRate(30);
            ks::Account& account = App::account();
            int last = 0;
            for (const ks::Mission* it = account.initialParams()->_Mission; it->_NextMission; it = it->_NextMission)
                ++last;
            std::vector<int> missions;
            for (int number = 0; number < last; number += 3) missions.push_back(number);
            missions.push_back(last);
            const std::vector<CampaignLevel> ordinary = LevelsWithAnEnd();
            for (const int number : missions) {
                while (account.mission()->missionNumber() < number) {
                    FulfilMission();
                    account.mission()->SetMissionCompleteShown();
                    account.CompleteMission();
                }
                const int rank = account.mission()->rank();
                int wonBefore = 0;
                for (const ks::Location* location : App::globalParams()._Locations) {
                    const auto first = std::ranges::find_if(ordinary, [&](const CampaignLevel& it) {
                        return engine::Resources::Load<LevelDesc>(it.path) == location->_OpenLevels.front();
                    });
                    if (location->_ReachRankToUnlock <= rank && first != ordinary.end())
                        wonBefore = std::max(wonBefore, first->wonBefore);
                }
                std::string losses;
                bool won = false;
                for (int i = 0; i < TRIES && !won; ++i) {
                    const PlayedRun run = PlayOnce(game, {"Levels/Events/daily", wonBefore}, wonBefore);
                    won = run.reached;
                    if (won)
                        fmt::print("seed {}: rank {} with the gear of {} levels: reached at {} m in {:.0f} s{}\n", seed,
                                   rank, wonBefore, run.meters, run.seconds, losses);
                    else
                        losses += fmt::format("; lost to \"{}\" at {} m", run.death, run.meters);
                }
                EXPECT_TRUE(won) << "seed " << seed << ", rank " << rank << losses;
            }
        });
    }
}

std::string NameOf(const testing::TestParamInfo<CampaignLevel>& info) {
    return info.param.path.substr(info.param.path.rfind('/') + 1);
}

INSTANTIATE_TEST_SUITE_P(Campaign, LevelWithAnEnd, testing::ValuesIn(LevelsWithAnEnd()), NameOf);
INSTANTIATE_TEST_SUITE_P(Campaign, EndlessLevel, testing::ValuesIn(EndlessLevels()), NameOf);
INSTANTIATE_TEST_SUITE_P(Economy, LateLevel, testing::ValuesIn(LateLevels()), NameOf);

}  // namespace

}  // namespace test

#include "support/campaign.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "account/account.h"
#include "actors/equipment/weapon.h"
#include "core/app.h"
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

/// The campaign's last levels are out of reach of the pistol that a player starts with.
TEST(Economy, TheLastLevelNeedsABetterGunThanTheFirst) {
    GameHarness game;
    LaunchToMenu(game);
    game.SetFrameRate(30);
    const CampaignLevel last = LevelsWithAnEnd()[39];
    for (int i = 0; i < TRIES; ++i) EXPECT_FALSE(PlayOnce(game, last, 0).reached) << last.path;
}

std::string NameOf(const testing::TestParamInfo<CampaignLevel>& info) {
    return info.param.path.substr(info.param.path.rfind('/') + 1);
}

INSTANTIATE_TEST_SUITE_P(Campaign, LevelWithAnEnd, testing::ValuesIn(LevelsWithAnEnd()), NameOf);
INSTANTIATE_TEST_SUITE_P(Campaign, EndlessLevel, testing::ValuesIn(EndlessLevels()), NameOf);

}  // namespace

}  // namespace test

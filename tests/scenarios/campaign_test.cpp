#include "support/campaign.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/app.h"
#include "level/goals/level_progress_helper.h"
#include "level/level_desc.h"
#include "support/bot.h"
#include "support/menu.h"
#include "support/run.h"

namespace test {
namespace {

using Goals = ks::LevelProgressHelper;

constexpr int TRIES = 4;  // the bot can lose, as a player can
constexpr double LONGEST_RUN = 240;

class Campaign : public testing::TestWithParam<CampaignLevel> {
protected:
    /// Plays the level afresh until a run gets as far as `goodEnough`, which also ends that run.
    void ExpectTheBotToReach(const std::function<bool(const ks::LevelStates&)>& goodEnough) {
        LaunchToMenu(game);
        game.SetFrameRate(30);
        std::string losses;
        for (int i = 0; i < TRIES; ++i) {
            GearUp(GetParam().wonBefore);
            StartRun(game, GetParam().path);
            const std::shared_ptr<ks::LevelStates> run = App::LStates();
            Bot bot(game);
            for (const double end = engine::Time::realTime() + LONGEST_RUN;
                 Bot::playing() && !goodEnough(*run) && engine::Time::realTime() < end;)
                bot.Act();
            if (goodEnough(*run))
                return fmt::print("reached at {} m with {} kills{}\n", run->metersRunned(), run->totalZombieKilled(),
                                  losses);
            losses += fmt::format("; lost to \"{}\" at {} m", run->Player_Death, run->metersRunned());
            ShowScreen(game, MenuScreen::Main);
        }
        ADD_FAILURE() << GetParam().path << losses;
    }

    GameHarness game;
};

using LevelWithAnEnd = Campaign;
using EndlessLevel = Campaign;

TEST_P(LevelWithAnEnd, CanBeWon) {
    ExpectTheBotToReach([](const ks::LevelStates& run) { return run.Player_OnFinish || run.safePlaceReached(); });
}

TEST_P(EndlessLevel, PaysItsFirstReward) {
    ExpectTheBotToReach([](const ks::LevelStates& run) {
        const ks::LevelProgress* goal = Goals::GetProgress(App::currentLevel());
        if (goal->levelType() == ks::LevelProgress::LevelType::Backpack_Survival) return run.randomBoxPicked() > 0;
        if (goal->levelType() == ks::LevelProgress::LevelType::Cash_Survival) return run.cashPicked() > 0;
        return Goals::GetReachedSurvivalCheckPoint(goal, &run) != nullptr;
    });
}

std::string NameOf(const testing::TestParamInfo<CampaignLevel>& info) {
    return info.param.path.substr(info.param.path.rfind('/') + 1);
}

INSTANTIATE_TEST_SUITE_P(Campaign, LevelWithAnEnd, testing::ValuesIn(LevelsWithAnEnd()), NameOf);
INSTANTIATE_TEST_SUITE_P(Campaign, EndlessLevel, testing::ValuesIn(EndlessLevels()), NameOf);

}  // namespace

}  // namespace test

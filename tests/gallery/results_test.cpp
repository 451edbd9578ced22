/*
 * Pictures what follows a won level, a fulfilled mission and a reward. The tests win or fulfil
 * through support calls instead of playing, then show the screen and wait a moment before most
 * pictures, so the waits decide which phase of a screen is seen.
 */
#include "support/results.h"

#include <gtest/gtest.h>

#include "account/account.h"
#include "core/app.h"
#include "support/gallery.h"
#include "support/interface.h"
#include "support/menu.h"

namespace {

TEST(ResultsGallery, ResultsAndBackpack) {
    test::Gallery game;
    test::LaunchToMenu(game, test::Profile::MidGame);
    // The level is won while the arguments are made up, so the result exists before the screen is
    // asked for.
    test::ShowScreen(game, MenuScreen::Results, test::WinLevel("Levels/Events/special_armour"));
    game.Wait(0.5);
    game.Picture("screen_results_special");
    test::ShowScreen(game, MenuScreen::Results, test::WinLevel("Levels/Downtown/level01", 3));
    game.Wait(0.5);
    game.Picture("screen_results");
    ASSERT_TRUE(test::TapControl(game, "continue_resultsScreen"));
    test::TapBackpackSlot(game, 0);
    test::TapBackpackSlot(game, 1);
    game.Wait(1);
    game.Picture("window_backpack");
}

TEST(ResultsGallery, MissionComplete) {
    test::Gallery game;
    test::LaunchToMenu(game, test::Profile::MidGame);
    // The mission has to be fulfilled before the map is shown, for the picture is of the map's
    // answer to it.
    test::FulfilMission();
    test::ShowScreen(game, MenuScreen::Map);
    game.Picture("screen_mission_complete");
}

TEST(ResultsGallery, Reward) {
    test::Gallery game;
    test::LaunchToMenu(game, test::Profile::MidGame);
    test::ShowReward(game);
    game.Wait(0.5);
    game.Picture("screen_reward");
    test::TapZombie(game, 1);
    game.Wait(0.5);
    game.Picture("screen_reward_crush");
    // Adds to the earlier wait: the crush is pictured 0.5 after the tap on the zombie and the win
    // 2 after it.
    game.Wait(1.5);
    game.Picture("screen_reward_won");
    ASSERT_TRUE(test::TapControl(game, "continue_rewardScreen"));
    game.Wait(1.5);
    game.Picture("screen_reward_missed");
}

}  // namespace

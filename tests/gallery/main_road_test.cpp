/*
 * Pictures the intro, the main menu, the map and the windows opened from the map. Each test has a
 * gallery of its own and leans on no other, but within a test the order counts, since a picture
 * shows what the taps and drags before it have left on the screen.
 */
#include <gtest/gtest.h>

#include "account/account.h"
#include "core/app.h"
#include "level/level_desc.h"
#include "menu/map/screen_map.h"
#include "support/gallery.h"
#include "support/interface.h"
#include "support/map.h"
#include "support/menu.h"

namespace {

TEST(MainRoadGallery, Intro) {
    test::Gallery game;
    game.Launch();
    ASSERT_TRUE(game.WaitUntil([] { return test::FindControl("go").has_value(); }, 40));
    game.Picture("screen_intro");
}

TEST(MainRoadGallery, MainMenuAndDailyBonus) {
    test::Gallery game;
    test::LaunchToMenu(game, test::Profile::MidGame);
    game.Picture("screen_main");
    // Two absences of 24 * 3600 seconds, a day each, with a few steps after each for the game to
    // react to the return.
    for (int day = 0; day < 2; ++day) {
        game.LeaveFor(24 * 3600);
        game.Step(5);
    }
    game.Picture("screen_daily_bonus");
}

TEST(MainRoadGallery, NewPlayersMap) {
    test::Gallery game;
    test::OpenMenu(game, MenuScreen::Map);
    game.Wait(4);
    game.Picture("screen_map_start");
    ASSERT_TRUE(test::TapLevel(game, "level01"));
    game.Picture("window_level");
}

TEST(MainRoadGallery, MidGameMap) {
    test::Gallery game;
    test::OpenMenu(game, MenuScreen::Map, test::Profile::MidGame);
    test::DismissWindows(game);
    test::DragMap(game, {-250, -150});
    game.Picture("screen_map");

    // This drag goes on from where the first one left the map, and "UNLOCK" has to be within reach
    // afterwards.
    test::DragMap(game, {-2000, 0});
    game.Picture("screen_map_locked");
    ASSERT_TRUE(test::TapText(game, "UNLOCK"));
    game.Picture("window_location");
}

TEST(MainRoadGallery, SpecialLevelWindow) {
    test::Gallery game;
    test::OpenMenu(game, MenuScreen::Map, test::Profile::MidGame);
    test::DismissWindows(game);
    const ks::Level* lender = App::account().currentSpecialLevel();
    // The null check comes first, as the level's ID is read from the pointer below.
    ASSERT_TRUE(lender && App::account().isSpecialLevelReady());
    ASSERT_TRUE(test::TapLevel(game, lender->_LevelID));
    game.Picture("window_level_special");
}

}  // namespace

/*
 * Plays a new player's first evening, each life of the game in a child process, so that progress
 * passes from one life to the next only through the data folder. One test buys an upgrade and
 * starts again a day later; the other wins a level by keys.
 */
#include <gtest/gtest.h>

#include "account/account.h"
#include "core/app.h"
#include "support/interface.h"
#include "support/menu.h"
#include "support/play_through.h"

namespace test {
namespace {

TEST(FirstEvening, FromAnEmptyFolderToAnUpgradeThatIsThereNextDay) {
    const TempFolder folder;
    RunInChildProcess([&] {
        GameHarness game({.dataFolder = folder.path()});
        ASSERT_NO_FATAL_FAILURE(ThroughTheIntroAndTheTutorialToTheMap(game));
        // A fatal failure inside a helper returns only from that helper; the macro ends this life
        // too, before later steps run on a wrong screen.
        for (const char* level : {"level01", "level02", "level03"}) ASSERT_NO_FATAL_FAILURE(WinOnTheMap(game, level));

        ASSERT_TRUE(TapText(game, "shop"));
        ASSERT_TRUE(TapControl(game, "upgrade_weapon"));
        ASSERT_TRUE(TapControl(game, "upgrade_weapon_damage"));
        // The upgrade has only begun here; its effect is checked in the next life.
        EXPECT_TRUE(App::account().upgradingWeapon());
        game.Quit();
    });
    RunInChildProcess([&] {
        // The first life began at the default time, so 24 hours more makes this the second day and
        // gives the upgrade its time.
        GameHarness game({.dataFolder = folder.path(), .now = GameHarness::Options().now + std::chrono::hours(24)});
        game.Launch();
        ASSERT_TRUE(game.WaitUntil([] { return App::onMenu() && ShowsText("Day 2"); }));
        EXPECT_EQ(App::account().CalculateCompletedLevels(), 3);
        EXPECT_FALSE(App::account().upgradingWeapon());
        EXPECT_EQ(App::account().equippedWeapon().damage(), 1);
    });
}

// The tutorial teaches the fingers; after it, the keys alone run, jump, turn and shoot through a level.
TEST(FirstEvening, TheFirstLevelIsWonFromTheKeyboard) {
    const TempFolder folder;
    RunInChildProcess([&] {
        GameHarness game({.dataFolder = folder.path()});
        ASSERT_NO_FATAL_FAILURE(ThroughTheIntroAndTheTutorialToTheMap(game));
        ASSERT_NO_FATAL_FAILURE(WinOnTheMapByKeys(game, "level01"));
        game.Quit();
    });
}

}  // namespace
}  // namespace test

#include <gtest/gtest.h>

#include "account/account.h"
#include "core/app.h"
#include "menu/results/window_backpack.h"
#include "support/bot.h"
#include "support/interface.h"
#include "support/map.h"
#include "support/menu.h"
#include "support/results.h"
#include "support/tutorial.h"

namespace test {
namespace {

bool IsOnTheMap() { return App::onMenu() && menu().screenType() == MenuScreen::Map; }

/// Through results, backpack, missions, ranks and bonuses, whichever come.
void ContinueToTheMap(GameHarness& game) {
    for (int tries = 0; tries < 40; ++tries) {
        game.Wait(2);
        if (IsOnTheMap()) break;
        if (ShowsText("tap the boxes")) {
            for (int slot = 0; slot < App::account().backpackSlotCount(); ++slot) TapBackpackSlot(game, slot);
        }
        if (!TapText(game, "continue")) std::ignore = TapControl(game, "screen_map");
    }
    ASSERT_TRUE(IsOnTheMap()) << testing::PrintToString(ShownTexts());
    for (int i = 0; i < 2; ++i) {
        game.Wait(6);
        DismissWindows(game);
    }
}

void Win(GameHarness& game, const std::string& levelID) {
    ASSERT_TRUE(TapLevel(game, levelID)) << levelID;
    ASSERT_TRUE(TapText(game, "play")) << levelID;
    ASSERT_TRUE(game.WaitUntil(Bot::playing)) << levelID;
    Bot(game).Play(240);
    ASSERT_TRUE(game.WaitUntil(App::onMenu)) << levelID;
    ContinueToTheMap(game);
}

TEST(FirstEvening, FromAnEmptyFolderToAnUpgradeThatIsThereNextDay) {
    const TempFolder folder;
    RunInChildProcess([&] {
        GameHarness game({.dataFolder = folder.path()});
        game.Launch();
        ASSERT_TRUE(game.WaitUntil([] { return FindControl("skip_intro").has_value(); }));
        ASSERT_TRUE(TapControl(game, "skip_intro"));
        ASSERT_TRUE(game.WaitUntil([] { return tutorial() != nullptr; }));
        PlayTutorial(game);
        ASSERT_NO_FATAL_FAILURE(ContinueToTheMap(game));
        for (const char* level : {"level01", "level02", "level03"}) ASSERT_NO_FATAL_FAILURE(Win(game, level));

        ASSERT_TRUE(TapText(game, "shop"));
        ASSERT_TRUE(TapControl(game, "upgrade_weapon"));
        ASSERT_TRUE(TapControl(game, "upgrade_weapon_damage"));
        EXPECT_TRUE(App::account().upgradingWeapon());
        game.Quit();
    });
    RunInChildProcess([&] {
        GameHarness game({.dataFolder = folder.path(), .now = GameHarness::Options().now + std::chrono::hours(24)});
        game.Launch();
        ASSERT_TRUE(game.WaitUntil([] { return App::onMenu() && ShowsText("Day 2"); }));
        EXPECT_EQ(App::account().CalculateCompletedLevels(), 3);
        EXPECT_FALSE(App::account().upgradingWeapon());
        EXPECT_EQ(App::account().equippedWeapon().damage(), 1);
    });
}

}  // namespace
}  // namespace test

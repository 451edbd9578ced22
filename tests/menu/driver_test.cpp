/*
 * Drives the menu from screen to screen in a running game and checks which screen is left, what it
 * did to the account, and that replaced screens leave no objects or layers behind. The daily bonus
 * tests cover the screen that steps in ahead of the one asked for, both at the start and after a
 * day away.
 */
#include <gmock/gmock.h>

#include "account/account.h"
#include "core/app.h"
#include "engine/scene/scene.h"
#include "support/interface.h"
#include "support/menu.h"

namespace {

using test::menu;

constexpr int DAY = 24 * 3600;

// Two regeneration periods pass, yet the main menu still reads 7; the points are credited on the
// way to the map, giving 7 + 2 = 9.
TEST(MenuDriver, EnergyWaitsOnTheMainMenuAndCatchesUpOnTheMap) {
    test::GameHarness game;
    test::LaunchToMenu(game, test::Profile::MidGame);
    game.LeaveFor(2 * ks::Account::Energy::REGEN_TIME);
    game.Step(5);
    EXPECT_EQ(App::account().energy(), 7);
    ASSERT_TRUE(test::TapText(game, "PLAY"));
    EXPECT_EQ(menu().screenType(), MenuScreen::Map);
    EXPECT_EQ(App::account().energy(), 9);
}

TEST(MenuDriver, OnlyTheLastScreenAskedForSurvivesAndLeavesNothingBehind) {
    test::GameHarness game;
    test::LaunchToMenu(game);
    const int objects = engine::Scene::objectCount();
    const std::size_t layers = ui::Layer::all().size();
    // The requests are made with no step between them, so they compete. The counts taken
    // beforehand must match again once the last one, the main menu, has settled.
    for (const char* name : {"screen_map", "screen_map", "screen_options"}) menu().currentScreen()->FireEvent(name);
    menu().ShowScreen(MenuScreen::Main, {});
    game.Step(2);
    EXPECT_TRUE(test::FindControl("goMap_mainMenuScreen"));
    EXPECT_EQ(engine::Scene::objectCount(), objects);
    EXPECT_EQ(ui::Layer::all().size(), layers);
}

TEST(MenuDriver, AScreenWithoutATemplateLeavesTheCurrentOne) {
    test::GameHarness game;
    test::LaunchToMenu(game);
    const auto before = menu().currentScreen();
    menu()._MapScreen = nullptr;
    ASSERT_TRUE(test::TapText(game, "PLAY"));
    EXPECT_TRUE(before);
    EXPECT_EQ(menu().screenType(), MenuScreen::Main);
}

TEST(DailyBonus, ComesBeforeTheFirstScreenAndGoesOnToIt) {
    test::GameHarness game;
    game.Launch();
    ASSERT_TRUE(game.WaitUntil([] { return App::state() == App::State::Intro; }));
    test::ShowScreen(game, MenuScreen::Options);
    EXPECT_EQ(menu().screenType(), MenuScreen::DailyBonus);
    EXPECT_LT(test::FindText("Day 1")->y, test::FindText("Day 2")->y);
    // Days 1 and 5 mirror each other about the middle of a screen 1280 wide, within 2 units.
    EXPECT_NEAR(test::FindText("Day 1")->x, 1280 - test::FindText("Day 5")->x, 2);

    // The money is read while the bonus is on screen, so CONTINUE must only move on and not pay
    // again.
    const ks::Money paid = App::account().money();
    ASSERT_TRUE(test::TapText(game, "CONTINUE"));
    EXPECT_EQ(menu().screenType(), MenuScreen::Options);
    EXPECT_EQ(App::account().money(), paid);
}

TEST(DailyBonus, InterruptsOnANewDayAndRaisesTheLastCardFromTheFifthOn) {
    test::GameHarness game;
    test::OpenMenu(game, MenuScreen::Credits);
    for (int day = 1; day <= 7; ++day) {
        game.LeaveFor(DAY);
        ASSERT_TRUE(game.WaitUntil([] { return menu().screenType() == MenuScreen::DailyBonus; }, 1));
        // The raised card is the next day's, held at 5: bonus day 0 raises "Day 1", and days 4 and
        // up raise "Day 5". It is compared with Day 1, or with Day 2 when Day 1 is itself the
        // raised one.
        const std::string raised = "Day " + std::to_string(std::min(App::account().dailyBonusDay() + 1, 5));
        EXPECT_LT(test::FindText(raised)->y, test::FindText(raised == "Day 1" ? "Day 2" : "Day 1")->y) << raised;
        game.PressBack();
        game.Step(2);
        EXPECT_EQ(menu().screenType(), MenuScreen::Map);
    }
    EXPECT_GT(App::account().dailyBonusDay(), 4);
}

}  // namespace

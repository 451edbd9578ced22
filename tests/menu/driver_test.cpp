#include <gtest/gtest.h>

#include "account/account.h"
#include "core/app.h"
#include "support/menu.h"

namespace {

TEST(MenuDriver, EnergyWaitsOnTheMainMenu) {
    test::GameHarness game;
    test::LaunchToMenu(game, test::Profile::MidGame);
    game.LeaveFor(2 * ks::Account::Energy::REGEN_TIME);
    game.Step(5);
    EXPECT_EQ(test::menu().screenType(), MenuScreen::Main);
    EXPECT_EQ(App::account().energy(), 7);
}

}  // namespace

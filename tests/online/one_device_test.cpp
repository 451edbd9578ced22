#include <gtest/gtest.h>

#include "account/account.h"
#include "core/app.h"
#include "level/level_states.h"
#include "online/games/social.h"
#include "online/server/game_server_helper.h"
#include "support/bot.h"
#include "support/game_server.h"
#include "support/interface.h"
#include "support/map.h"
#include "support/menu.h"
#include "support/play_through.h"
#include "support/run.h"

namespace test {
namespace {

constexpr double OFFER_RUNS_OUT = 12;     // seconds after a defeat: "TOO LATE"
constexpr double A_MINUTE_AND_MORE = 65;  // the client's least interval between uploads, and a little

std::int64_t MetresBoard() {
    const auto* board = App::social().GetLeaderboard("metres_survived");
    return board ? board->value : -1;
}

void StartFirstLevel(GameHarness& game) {
    ASSERT_TRUE(TapLevel(game, "level01")) << testing::PrintToString(ShownTexts());
    game.Wait(1);
    ASSERT_TRUE(TapControl(game, "startLevel_levelWindow")) << testing::PrintToString(ShownTexts());
    ASSERT_TRUE(game.WaitUntil(Bot::playing));
}

void BackToTheMainMenu(GameHarness& game) {
    // The map may first have a window of its own to close.
    for (int press = 0; press < 3 && menu().screenType() != MenuScreen::Main; ++press) {
        game.PressBack();
        game.Wait(2);
    }
    ASSERT_EQ(menu().screenType(), MenuScreen::Main) << testing::PrintToString(ShownTexts());
}

/// A single device that logs in from an empty data folder uploads its own saves all evening. Each reply hands them
/// back; none of them may be offered as another saved game, whose download would take the runs since it was made.
TEST(OneDeviceOnline, ItsOwnSavesAreNeverOfferedInPlaceOfItsRuns) {
    GameServer server;
    server.Populate();
    server.Connect(GameServer::PLAYER);
    GameHarness game;
    game.log().AllowError(PIT_WHILE_IMMORTAL);  // run 3 gets up, and may do so before a pit
    ASSERT_NO_FATAL_FAILURE(ThroughTheIntroAndTheTutorialToTheMap(game));
    ASSERT_TRUE(LogIn(game));

    int metres = App::account().statistics().metersRunned;
    int booked = metres;
    const auto nothingOffered = [&](const std::string& where) {
        EXPECT_FALSE(ks::GameServerHelper::NewestOrOtherVersionExist()) << where;
        EXPECT_FALSE(FindControl("download_cloudSynkWindow")) << where;
        EXPECT_GE(App::account().statistics().metersRunned, booked) << where;
        booked = App::account().statistics().metersRunned;
    };
    nothingOffered("on the map after the tutorial");

    // Escape pauses and resumes, and the window loses its focus, which uploads.
    const auto lose = [&](const std::string& where, bool letTheOfferRunOut) {
        game.Wait(4);
        game.PressBack();
        game.Wait(1);
        game.PressBack();
        game.LeaveFor(2);
        ASSERT_NO_FATAL_FAILURE(LoseRun(game));
        metres += App::LStates()->metersRunned();
        if (letTheOfferRunOut) game.Wait(OFFER_RUNS_OUT);
        nothingOffered(where);
    };
    const auto restart = [&] {
        ASSERT_TRUE(TapControl(game, "restart_defeatWindow"));
        ASSERT_TRUE(game.WaitUntil(Bot::playing));
    };

    ASSERT_NO_FATAL_FAILURE(StartFirstLevel(game));
    ASSERT_NO_FATAL_FAILURE(lose("run 1", true));
    ASSERT_NO_FATAL_FAILURE(restart());
    ASSERT_NO_FATAL_FAILURE(lose("run 2", true));
    ASSERT_NO_FATAL_FAILURE(restart());

    // Run 3 gets up twice, the second time on coins bought while the defeat window waits, which the bank uploads.
    game.Wait(4);
    ASSERT_NO_FATAL_FAILURE(LoseRun(game));
    App::account().AddMoney({0, 4});
    ASSERT_TRUE(TapText(game, "REVIVE"));
    game.Wait(4);
    ASSERT_NO_FATAL_FAILURE(LoseRun(game));
    App::account().AddMoney({0, 10});
    App::account().Save();
    const std::size_t uploads = server.uploads().size();
    ks::GameServerHelper::SendPurchases();
    ASSERT_TRUE(game.WaitForNetwork([&] { return server.uploads().size() > uploads; }));
    game.Step(3);
    nothingOffered("after the bank's upload");
    ASSERT_TRUE(TapText(game, "REVIVE")) << testing::PrintToString(ShownTexts());
    ASSERT_NO_FATAL_FAILURE(lose("run 3", false));

    // Runs 3 to 5 end on the map, where replies that came during the run are looked at, and on the main menu.
    const auto visitMapAndMenu = [&](const std::string& after) {
        game.PressBack();
        ASSERT_TRUE(game.WaitUntil(IsOnTheMap));
        game.LeaveFor(2);
        game.Wait(A_MINUTE_AND_MORE);
        nothingOffered("on the map after " + after);
        ASSERT_NO_FATAL_FAILURE(BackToTheMainMenu(game));
        game.Wait(A_MINUTE_AND_MORE);
        nothingOffered("on the main menu after " + after);
        ASSERT_TRUE(TapControl(game, "goMap_mainMenuScreen"));
        ASSERT_TRUE(game.WaitUntil(IsOnTheMap));
    };
    ASSERT_NO_FATAL_FAILURE(visitMapAndMenu("run 3"));
    for (const char* run : {"run 4", "run 5"}) {
        ASSERT_NO_FATAL_FAILURE(StartFirstLevel(game));
        ASSERT_NO_FATAL_FAILURE(lose(run, true));
        ASSERT_NO_FATAL_FAILURE(visitMapAndMenu(run));
    }
    EXPECT_GT(server.uploads().size(), 10U) << "the evening went offline";
    EXPECT_EQ(App::account().statistics().metersRunned, metres);
    EXPECT_EQ(MetresBoard(), metres);
    game.Quit();
}

}  // namespace
}  // namespace test

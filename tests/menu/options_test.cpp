/*
 * Works the options screen through its controls and checks the effect on settings, money, progress
 * and login. Rewards for following and inviting arrive only when the player comes back to the
 * game, so those checks leave it and return. What must outlast the process is written in a child
 * process and read back here from the same folder.
 */
#include <gmock/gmock.h>

#include "account/account.h"
#include "core/app.h"
#include "core/sound/sound.h"
#include "menu/options/screen_options.h"
#include "support/game_harness.h"
#include "support/game_server.h"
#include "support/interface.h"
#include "support/menu.h"

namespace {

using test::ShowsText;
using test::TapControl;

int Cash() { return App::account().money().cash(); }

TEST(Options, VolumesAndSwipeToTurnSurviveAKill) {
    const test::TempFolder folder;
    test::RunInChildProcess([&] {
        test::GameHarness game({.dataFolder = folder.path()});
        test::OpenMenu(game, MenuScreen::Options);
        ASSERT_TRUE(TapControl(game, "game_tab") && TapControl(game, "swipeToTurn_optionsScreen"));
        // The tap on the volume control lands at its middle, hence the 0.5 expected below, and the
        // music switch goes from on to off.
        ASSERT_TRUE(TapControl(game, "sound_tab") && TapControl(game, "set_sound_volume") &&
                    TapControl(game, "switch_music"));
    });
    test::GameHarness game({.dataFolder = folder.path()});
    game.Launch();
    // Settings are read through the account, so it has to exist first; the menu is not needed.
    ASSERT_TRUE(game.WaitUntil(App::hasAccount));
    EXPECT_TRUE(App::account().settings().swipeToTurn);
    EXPECT_NEAR(ks::Sound::soundVolume(), 0.5, 0.02);
    EXPECT_FALSE(ks::Sound::musicEnabled());
}

TEST(Options, FollowingAndInvitingPayOnceEachAndOnlyAfterComingBack) {
    test::GameHarness game;
    test::OpenMenu(game, MenuScreen::Options);
    const int cash = Cash();
    // The first round earns 1000 for following and 1000 for inviting. The second starts at cash +
    // 2000 and must stay there, with no message to confirm.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(TapControl(game, "twitterFollowUs_optionsScreen"));
        EXPECT_EQ(Cash(), cash + 2000 * round);
        game.LeaveFor(20);
        game.Step(3);
        // Both a step and a check: the tap succeeds only where a message is there to be closed.
        EXPECT_EQ(test::TapText(game, "OK"), round == 0);

        ASSERT_TRUE(TapControl(game, "inviteFriends_optionsScreen") &&
                    TapControl(game, "inviteMail_inviteFriendsWindow"));
        game.LeaveFor(20);
        game.Step(3);
        EXPECT_EQ(ShowsText("You get 1000Z!"), round == 0);
        EXPECT_EQ(test::TapText(game, "OK"), round == 0);
        game.Step(5);
        EXPECT_FALSE(test::CurrentScreen<Screen_Options>()->anyWindowPresent());
        EXPECT_EQ(Cash(), cash + 2000);
    }
    // The last link comes from the unpaid second round, so inviting still opens the mail after its
    // reward is used up.
    EXPECT_THAT(game.host().openedUrls().back(), testing::StartsWith("mailto:"));
}

TEST(Options, ResettingAsksFirst) {
    test::GameHarness game;
    // Opens straight on the game tab, which holds the reset button.
    test::OpenMenu(game, MenuScreen::Options, test::Profile::MidGame,
                   Screen_Options::Params{Screen_Options::Params::Tab::Game});
    ASSERT_TRUE(TapControl(game, "resetProgress_optionsScreen"));
    // The back key counts as a refusal: the question goes and the finished levels stay.
    game.PressBack();
    game.Step(3);
    EXPECT_GT(App::account().CalculateCompletedLevels(), 0);
    ASSERT_TRUE(TapControl(game, "resetProgress_optionsScreen") && TapControl(game, "doResetProgress_optionsScreen"));
    EXPECT_EQ(App::account().CalculateCompletedLevels(), 0);
}

TEST(Options, LoginShowsThePlayer) {
    test::GameServer server;
    server.Populate();
    // The server is filled and connected before the harness exists, so the login finds its player.
    server.Connect(test::GameServer::PLAYER);
    test::GameHarness game;
    test::OpenMenu(game, MenuScreen::Options);
    ASSERT_TRUE(TapControl(game, "facebookLogin_optionsScreen"));
    ASSERT_TRUE(game.WaitForNetwork([] { return ShowsText("You have successfully logged"); }));
    ASSERT_TRUE(test::TapText(game, "OK"));
    EXPECT_TRUE(ShowsText("Sam R."));
}

}  // namespace

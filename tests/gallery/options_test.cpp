/*
 * Pictures the options screen, the screens reached from it and the windows a screen can open. What
 * differs between the tests is the surroundings: no server at all, a server that is later logged
 * in to, or placeholder adverts. Each sets these up before its gallery, so the menu opens with
 * them in place.
 */
#include <gtest/gtest.h>

#include "account/money.h"
#include "menu/prompts/window_login_to_facebook.h"
#include "online/ads/ad_manager.h"
#include "platform/config.h"
#include "platform/social_network.h"
#include "support/gallery.h"
#include "support/game_server.h"
#include "support/interface.h"
#include "support/menu.h"

namespace {

using test::TapControl;

TEST(Options, Offline) {
    test::Gallery game;
    test::OpenMenu(game, MenuScreen::Options, test::Profile::MidGame);
    game.Picture("screen_options_social_offline");
}

TEST(Options, TabsStatisticsAndCredits) {
    test::GameServer server;
    server.Populate();
    server.Connect(test::GameServer::PLAYER);
    test::Gallery game;
    test::OpenMenu(game, MenuScreen::Options, test::Profile::MidGame);
    game.Picture("screen_options_social");
    ASSERT_TRUE(TapControl(game, "game_tab"));
    game.Picture("screen_options_game");
    ASSERT_TRUE(TapControl(game, "sound_tab"));
    game.Picture("screen_options_sound");

    // The login waits until the tabs are pictured, because those pictures show the player before
    // it. The options are then shown afresh for the state after it.
    ASSERT_TRUE(test::LogIn(game));
    test::ShowScreen(game, MenuScreen::Options);
    game.Picture("screen_options_logged_in");
    // With the social network set up beside the games services, every way to invite is offered.
    test::CurrentScreen<ui::Screen>()->CreateInviteFriendsWindow();
    game.Picture("window_invite_friends_every_service");
    test::ShowScreen(game, MenuScreen::Statistics);
    game.Picture("screen_statistics");
    test::ShowScreen(game, MenuScreen::Credits);
    game.Picture("screen_credits");
}

TEST(Options, Prompts) {
    // Set ahead of the gallery and the menu, so that code reading it during the start finds it
    // set. The advert near the end of this test comes long after.
    platform::Config::current().placeholderAdverts = true;
    test::Gallery game;
    test::OpenMenu(game, MenuScreen::Options, test::Profile::MidGame);
    // All the windows below are asked of this one screen. Nothing here switches to another, which
    // could leave the reference pointing at a screen no longer shown.
    ui::Screen& screen = *test::CurrentScreen<ui::Screen>();
    screen.CreateInviteFriendsWindow();
    game.Picture("window_invite_friends");
    screen.CreateRateUsWindow();
    game.Picture("window_rate_us");
    screen.CreateGiftWindow({0, 25});
    game.Picture("window_gift");
    screen.CreateTapToTurnInfoWindow();
    game.Picture("window_tap_to_turn");
    screen.OpenWindow(ui::Screen::WindowTemplate<Window_LoginToFacebook>("LoginToFacebook"));
    game.Picture("window_login");
    screen.CreateGooglePlayWindow();
    game.Picture("window_records");

    ASSERT_TRUE(TapControl(game, "achievements_googlePlayWindow"));
    game.Step(10);
    game.Picture("window_system_achievements");
    game.PressBack();
    // The window is asked for again, since the leaderboards button belongs to it and a system
    // window and a back press have come in between.
    screen.CreateGooglePlayWindow();
    ASSERT_TRUE(TapControl(game, "leaderboards_googlePlayWindow"));
    game.Step(10);
    game.Picture("window_system_scores");
    game.PressBack();
    using bmor::ads::AdManager;
    // Showing is tried only if a video is available, and the test stops unless both succeed, so
    // the picture can't be taken without an advert.
    ASSERT_TRUE(AdManager::IsVideoAvailable(AdManager::COINS) && AdManager::ShowRewardedVideo(AdManager::COINS));
    game.Picture("window_system_advert");
    game.PressBack();
    platform::socialNetwork().AppRequest("Stop zombie apocalypse!", "Invite to Kestrow", "");
    game.Picture("window_system_request");
}

}  // namespace

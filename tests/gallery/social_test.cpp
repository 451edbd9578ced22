/*
 * Pictures the social, lobby, rank and post screens. The offline test makes no server; the
 * tournament test runs a server beside the game, changes a score or a prize there and
 * synchronises, so that the game learns of it before the next picture. The last test stays without
 * a server and moves the account on by itself, ending with the highest rank.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "account/account.h"
#include "core/app.h"
#include "level/level_desc.h"
#include "menu/post/post_pages.h"
#include "menu/screen_params.h"
#include "online/tournaments/multiplayer.h"
#include "support/gallery.h"
#include "support/game_server.h"
#include "support/interface.h"
#include "support/menu.h"

namespace {

using test::GameServer;
using test::ShowScreen;
using test::TapControl;

// Needs an account that knows its levels, so call it only after the menu is up. The cast gives
// null if the level is not a LevelDesc, and that null would be passed on to the screen.
LevelSurvivalParams Marathon() { return {dynamic_cast<LevelDesc*>(App::account().GetLevelByID("survival_distance"))}; }

TEST(Social, Offline) {
    test::Gallery game;
    test::OpenMenu(game, MenuScreen::Social, test::Profile::MidGame);
    game.Picture("screen_social_offline");
    ASSERT_TRUE(TapControl(game, "showEventsTab_socialScreen"));
    game.Picture("screen_social_no_tournament");
    ASSERT_TRUE(TapControl(game, "showPvPTab_socialScreen"));
    game.Picture("screen_social_pvp");
    ShowScreen(game, MenuScreen::LevelSurvival, Marathon());
    game.Picture("screen_lobby_survival_offline");
    ASSERT_TRUE(TapControl(game, "share_levelSurvivalScreen"));
    game.Picture("screen_post_survival");
}

TEST(Social, FriendsAndATournament) {
    GameServer server;
    server.Populate();
    // The tournament is in place before the player connects and the game starts, with its joining
    // cost set to 5 coins.
    server.SetTournament(GameServer::CUP, {{"joinCostCoins", 5}});
    server.Connect(GameServer::PLAYER);
    test::Gallery game;
    test::LaunchToMenu(game, test::Profile::MidGame);
    ASSERT_TRUE(test::LogIn(game));
    ASSERT_TRUE(test::Synchronise(game));
    // Friends' pictures arrive over the network after the data, and the lobby would show gaps
    // without this wait. An empty list passes at once, so the friends must have come with the
    // login or the synchronising above.
    ASSERT_TRUE(game.WaitForNetwork(
        [] { return std::ranges::all_of(ks::Facebook::friendsArray(), &ks::Facebook::Player::gotPicture); }));
    ShowScreen(game, MenuScreen::LevelSurvival, Marathon());
    game.Picture("screen_lobby_survival");

    ShowScreen(game, MenuScreen::Social);
    // The profile has to hold three rewards still to be collected. Each opens a window that is
    // closed by its OK before the next can be tapped.
    for (int collected = 0; collected < 3; ++collected) {
        ASSERT_TRUE(TapControl(game, "collectReward_ranksWidget"));
        ASSERT_TRUE(test::TapText(game, "OK"));
    }
    ASSERT_TRUE(TapControl(game, "selectPlayer_ranksWidget"));
    game.Picture("screen_social_rank");
    ASSERT_TRUE(TapControl(game, "showEventsTab_socialScreen"));
    game.Picture("screen_social_join");

    // The score changes on the server alone. Only the synchronising brings it to the game, and the
    // screen is then shown anew to take it up.
    server.SetTournamentScore(GameServer::CUP, GameServer::PLAYER, 980);
    ASSERT_TRUE(test::Synchronise(game));
    ShowScreen(game, MenuScreen::Social, SocialParams{SocialTab::Events});
    game.Picture("screen_social_joined");
    ASSERT_TRUE(TapControl(game, "ratings_socialScreen"));
    game.Picture("screen_lobby_tournament");

    // Moves on by 3 * 24 + 2 = 74 hours.
    game.MoveClock(std::chrono::hours(3 * 24 + 2));
    App::account().UpdateDailyBonus();
    // The jump in time can make a daily bonus due. It is brought up to date and then dropped, so
    // that its window doesn't cover the pictures that follow.
    App::account().DropNewDailyBonus();
    ShowScreen(game, MenuScreen::Social, SocialParams{SocialTab::Events});
    game.Picture("screen_social_judging");
    server.AwardFinalPrize(GameServer::CUP, GameServer::PLAYER, 2, GameServer::Tournament("")["prizes"][0]);
    // The results window comes from the synchronising itself, with no screen shown in between.
    ASSERT_TRUE(test::Synchronise(game));
    game.Picture("window_tournament_results");
}

TEST(Social, ProgressAndPosts) {
    test::Gallery game;
    test::OpenMenu(game, MenuScreen::Progress, test::Profile::MidGame);
    game.Picture("screen_progress");
    ShowScreen(game, MenuScreen::Rank);
    game.Picture("screen_rank");
    ASSERT_TRUE(TapControl(game, "share_rankScreen"));
    game.Picture("screen_post_rank");
    ShowScreen(game, MenuScreen::Complete);
    game.Picture("screen_complete");
    ASSERT_TRUE(TapControl(game, "share_completeScreen"));
    game.Picture("screen_post_complete");
    ShowScreen(game, MenuScreen::Options);
    ASSERT_TRUE(test::TapText(game, "SHARE THE GAME"));
    game.Picture("screen_post_game");

    // Takes the account's first level, so its list must not be empty. The won run is held by a
    // shared pointer, which keeps it alive for as long as the post's parameters are.
    const Widget_Post_LevelResults::Params run{dynamic_cast<LevelDesc*>(App::account().levels().front()->level()),
                                               std::make_shared<ks::LevelStates>(test::WonRun())};
    ShowScreen(game, MenuScreen::PicturePost,
               PicturePostParams{.widgets = {{engine::Resources::Load<Widget_Post>("Widgets/Posts/level"), run}}});
    game.Picture("screen_post_level");

    // Climbs one mission at a time until CompleteMission returns false. The body comes first
    // because a mission has to be fulfilled before it can be completed, and it is marked as shown
    // while it is still the current one.
    do {
        test::FulfilMission();
        App::account().mission()->SetMissionCompleteShown();
    } while (App::account().CompleteMission());
    ShowScreen(game, MenuScreen::Rank);
    game.Picture("screen_rank_highest");
}

}  // namespace

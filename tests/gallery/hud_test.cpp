/*
 * Plays real runs and photographs the in-run display and the windows that follow a run. A test
 * launches the game, starts a run on a chosen level and road, brings about the state it wants by
 * input, waiting or booking results straight into the level's statistics, and then takes named
 * pictures. The assertions mainly guard the way there: if a control or text never turns up, the
 * test stops before it photographs the wrong screen.
 */
#include <gtest/gtest.h>

#include "account/account.h"
#include "account/catalogue/global_params.h"
#include "actors/player/player_health.h"
#include "core/app.h"
#include "core/constants.h"
#include "level/level_desc.h"
#include "online/tournaments/multiplayer.h"
#include "support/gallery.h"
#include "support/game_server.h"
#include "support/interface.h"
#include "support/menu.h"
#include "support/run.h"
#include "support/tutorial.h"

namespace test {
namespace {

constexpr const char* DISTANCE_LEVEL = "Levels/Downtown/level01";

// Dereferences the item, so the ID must exist in the catalogue. Call it after the launch and
// before StartRun.
void Wear(const ks::PrefabUID* item) { App::account().AddItem(item->prefabUID(), 1); }

// Books nine kills without any fighting, 7 by weapon and 2 by headshot, so the counters are the
// same each time. Needs a run in progress.
void BookSomeKills() {
    for (int kill = 0; kill < 7; ++kill) App::LStates()->AddKilledZombie_Weapon({});
    for (int kill = 0; kill < 2; ++kill) App::LStates()->AddKilledZombie_Headshot({});
}

TEST(HudGallery, Run) {
    Gallery game;
    LaunchToMenu(game, Profile::MidGame);
    StartRun(game, DISTANCE_LEVEL);
    game.Wait(3);
    game.Picture("hud_distance");

    ASSERT_TRUE(TapControl(game, "pause"));
    game.Picture("window_pause");
    // Choosing MAP does not leave at once; the second picture shows what the window asks first.
    ASSERT_TRUE(TapText(game, "MAP"));
    game.Picture("window_pause_leave");
}

TEST(HudGallery, Corner) {
    Gallery game;
    LaunchToMenu(game, Profile::MidGame);
    Wear(App::globalParams().GetSuitByID("megaHealth"));
    Wear(App::globalParams().GetFunItemByID("shocker"));
    StartRun(game, "Levels/Downtown/level02", Road::Corners);
    runner().Health().Hurt(2, engine::FORWARD, false);
    game.Tap(game.screenCenter());
    // Either side will do, as the test does not choose which way the road turns.
    ASSERT_TRUE(game.WaitUntil([] { return ArrowShows(hud::Side::Left) || ArrowShows(hud::Side::Right); }));
    // Booked only once the arrow shows, so that the kills and the corner share the picture taken
    // 0.6 s later.
    BookSomeKills();
    Drag(game, DOWNWARDS);
    game.Wait(0.6);
    game.Picture("hud_kill_corner");
}

TEST(HudGallery, Defeat) {
    Gallery game;
    LaunchToMenu(game, Profile::MidGame);
    StartRun(game, DISTANCE_LEVEL, Road::Empty);
    // The empty road lets the runner get through 24 s without input.
    game.Wait(24);
    BookSomeKills();
    App::LStates()->AddRandomBoxPicked();
    LoseRun(game);
    game.Wait(2.5);
    game.Picture("window_defeat");
    // The same window again, 11.5 s after the defeat, when the offer it opened with has run out.
    game.Wait(9);
    game.Picture("window_defeat_too_late");
}

TEST(HudGallery, Survival) {
    Gallery game;
    LaunchToMenu(game, Profile::MidGame);
    StartRun(game, "Levels/Survival/survival_distance", Road::Empty);
    ASSERT_TRUE(game.WaitUntil([] { return ShowsText("METRES RUN"); }, 60));
    game.Wait(0.5);
    game.Picture("hud_survival");
    // The distance has to be run for real, hence the longer limit of 120.
    ASSERT_TRUE(game.WaitUntil([] { return FindText("Player").has_value(); }, 120));
    game.Wait(3);
    game.Picture("hud_survival_record");
    BookSomeKills();
    LoseRun(game);
    game.Wait(1.5);
    game.Picture("window_defeat_survival");
}

TEST(HudGallery, BatteryLevelOfAVip) {
    Gallery game;
    LaunchToMenu(game, Profile::MidGame);
    // Set after the launch has put the profile in place and before the run begins.
    App::account().SetBoughtSubscription(App::globalParams().GetShopItemByID(ks::Constants::vipSubscriptionID),
                                         "order");
    StartRunAmong(game, "Levels/Survival/survival_cash", "Pickups/Cash3");
    // Waits for a first pickup, so that the picture shows a count above zero.
    ASSERT_TRUE(game.WaitUntil([] { return App::LStates()->cashPicked() > 0; }));
    game.Wait(0.3);
    game.Picture("hud_cash");
    LoseRun(game);
    game.Wait(1.5);
    game.Picture("window_defeat_battery");
}

TEST(HudGallery, Tournament) {
    // Declared before the game and so destroyed after it: the server is still there while the game
    // shuts down.
    GameServer server;
    Gallery game;
    server.Populate();
    server.SetTournamentScore(GameServer::CUP, "2", 20);
    server.Connect(GameServer::PLAYER);
    LaunchToMenu(game, Profile::MidGame);
    ASSERT_TRUE(LogIn(game));
    // The tournament arrives over the network after the login. Stopping here if it does not keeps
    // the dereference of GetCurrentTournament below from meeting null.
    ASSERT_TRUE(game.WaitForNetwork([] { return ks::Multiplayer::GetCurrentTournament() != nullptr; }));
    ks::Multiplayer::SetJoinedTournament(GameServer::CUP);
    LevelDesc::tournamentID = GameServer::CUP;
    StartRun(game, *ks::Multiplayer::GetCurrentTournament()->level(), Road::Empty);
    ASSERT_TRUE(game.WaitForNetwork([] { return App::LStates()->metersRunned() > 26; }));
    game.Picture("hud_tournament");
    LoseRun(game);
    game.Wait(1.5);
    game.Picture("window_defeat_tournament");
}

TEST(HudGallery, MissionBanners) {
    Gallery game;
    LaunchToMenu(game);
    StartRunAmong(game, DISTANCE_LEVEL, "Pickups/Ammo3");
    ASSERT_TRUE(game.WaitUntil([] { return FindText("36").has_value(); }));
    for (int kill = 0; kill < 30; ++kill) App::LStates()->AddKilledZombie_Grenade({});
    game.Wait(0.6);
    game.Picture("hud_mission_task");
}

TEST(HudGallery, Tutorial) {
    Gallery game;
    LaunchToTutorial(game);
    // The names only label pictures and must follow the order of the lessons; swapping two would
    // file pictures under the wrong name without failing.
    const char* names[] = {"left", "right", "jump", "turn_left", "turn_right", "fire", "reload", "grenade"};
    for (const std::string name : names) {
        ASSERT_TRUE(RunToNextLesson(game));
        game.Wait(0.4);
        game.Picture("hud_tutorial_" + name);
        AnswerLesson(game);
    }
    // The blast belongs to the grenade, the last lesson answered in the loop.
    game.Wait(2);
    game.Picture("hud_tutorial_blast");
    game.Wait(3);
    game.Picture("hud_tutorial_tip");
}

}  // namespace
}  // namespace test
